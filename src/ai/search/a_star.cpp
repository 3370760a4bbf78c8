/*
 * Runs an A* search over nodes that a map supplies and a goal judges. RunAStar takes the head of
 * the open list, closes it and expands it, and Visit puts neighbours on the open list when a
 * cheaper way to them turns up. The lists are linked through the nodes themselves, so a node can
 * be in only one at a time. Its flag, kept in the map too, tells which.
 */
#include "ai/search/a_star.h"

namespace lanternfall {

namespace {

using Flag = AStarNode::E_AStarFlags;

void Mark(AStarNode& node, Flag flag, AStarMap& map) {
    node.Flag = flag;
    map.SetAStarFlags(node.NodeID, flag);
}

/// A null `previous` makes the node the head.
void InsertAfter(AStarNode*& head, AStarNode* previous, AStarNode& node) {
    // This refers to the pointer that will lead to the node, either the head or the Next of its
    // predecessor. The old target must be copied to node.Next before the last line overwrites it.
    AStarNode*& link = previous ? previous->Next : head;
    node.Previous = previous;
    node.Next = link;
    if (link) link->Previous = &node;
    link = &node;
}

// The node must belong to the list of the given head. Its Parent is kept, since the finished path
// is read through it; Drain is what clears it.
AStarNode* Unlink(AStarNode*& head, AStarNode* node, AStarMap& map) {
    if (!node) return nullptr;
    (node->Previous ? node->Previous->Next : head) = node->Next;
    if (node->Next) node->Next->Previous = node->Previous;
    node->Next = node->Previous = nullptr;
    Mark(*node, Flag::Unchecked, map);
    return node;
}

void Drain(AStarNode*& head, AStarMap& map) {
    while (AStarNode* node = Unlink(head, head, map)) node->Parent = nullptr;
}

AStarNode* Find(AStarNode* node, std::int16_t id) {
    while (node && node->NodeID != id) node = node->Next;
    return node;
}

}  // namespace

void AStarStorage::ResetStorage(AStarMap& map) {
    Drain(headOfOpenList, map);
    Drain(headOfClosedList, map);
}

void AStarStorage::AddToOpenList(AStarNode& node, AStarMap& map) {
    if (map.GetAStarFlags(node.NodeID) == Flag::Open) return;
    AStarNode* previous = nullptr;
    for (AStarNode* entry = headOfOpenList; entry; entry = entry->Next) {
        // On equal F the map decides: the node goes before the first equal entry for which
        // CompareNodes is true. With entries at 2, 5 and 7, a node at 6 lands between 5 and 7.
        if (entry->F > node.F || (entry->F == node.F && map.CompareNodes(*entry, node))) break;
        previous = entry;
    }
    InsertAfter(headOfOpenList, previous, node);
    Mark(node, Flag::Open, map);
}

void AStarStorage::AddToClosedList(AStarNode& node, AStarMap& map) {
    // Closed nodes are looked up by id alone, so their order does not matter.
    InsertAfter(headOfClosedList, nullptr, node);
    Mark(node, Flag::Closed, map);
}

AStarNode* AStarStorage::RemoveCheapestOpenNode(AStarMap& map) {
    return Unlink(headOfOpenList, headOfOpenList, map);
}

void AStarStorage::RemoveFromOpenList(std::int16_t id, AStarMap& map) {
    // An id that is not in the list gives a null node, which Unlink ignores.
    Unlink(headOfOpenList, FindInOpenList(id), map);
}

void AStarStorage::RemoveFromClosedList(std::int16_t id, AStarMap& map) {
    Unlink(headOfClosedList, FindInClosedList(id), map);
}

AStarNode* AStarStorage::FindInOpenList(std::int16_t id) const { return Find(headOfOpenList, id); }

AStarNode* AStarStorage::FindInClosedList(std::int16_t id) const { return Find(headOfClosedList, id); }

void AStarEngine::Setup(AStarGoal& goal, AStarStorage& storage, AStarMap& map) {
    Goal = &goal;
    Storage = &storage;
    Map = &map;
    storage.ResetStorage(map);
}

void AStarEngine::RunAStar(Agent* ai) {
    // Without a map, or without a first node, CurrentNode stays null, the same result as a failed
    // search.
    CurrentNode = Map ? Map->CreateANode(End) : nullptr;
    if (!CurrentNode) return;
    CurrentNode->G = 0;
    CurrentNode->F = CurrentNode->H = Goal->GetHeuristicDistance(ai, *CurrentNode, true);
    Storage->AddToOpenList(*CurrentNode, *Map);
    // Once the open list is empty this assigns null, which tells the caller that nothing was
    // found.
    while ((CurrentNode = Storage->RemoveCheapestOpenNode(*Map))) {
        Storage->AddToClosedList(*CurrentNode, *Map);
        if (Goal->IsAStarFinished(CurrentNode)) return;
        Expand(ai);
    }
}

void AStarEngine::Expand(Agent* ai) {
    const int count = Map->GetNumAStarNeighbours(CurrentNode);
    for (std::int16_t i = 0; i < count; ++i) {
        const std::int16_t id = Map->GetAStarNeighbour(CurrentNode, i);
        // An id of -1 ends the neighbours early, whatever the count says.
        if (id == -1) return;
        Visit(ai, id);
    }
}

AStarNode* AStarEngine::Candidate(std::int16_t id, Flag flag) {
    if (flag == Flag::Closed) return Storage->FindInClosedList(id);
    if (flag == Flag::Open) return Storage->FindInOpenList(id);
    // Only a node not yet on a list is tested for passability and created; the others are fetched
    // from their list.
    return Goal->IsAStarNodePassable(id) ? Map->CreateANode(id) : nullptr;
}

void AStarEngine::Visit(Agent* ai, std::int16_t id) {
    const Flag flag = Map->GetAStarFlags(id);
    AStarNode* node = Candidate(id, flag);
    if (!node || node == CurrentNode->Parent) return;

    const float cost = CurrentNode->G + Goal->GetActualCost(*CurrentNode, *node);
    const float estimate = Goal->GetHeuristicDistance(ai, *node, false);
    // Only a strictly better total goes on: 3 + 2 replaces an F of 6 but not one of 5. A new node
    // therefore has to come from CreateANode with an F above any real total.
    if (cost + estimate >= node->F) return;

    node->G = cost;
    node->H = estimate;
    node->F = cost + estimate;
    // A closed node must leave its list before it is opened again, as both lists use the same
    // links. Its new F is already set, because AddToOpenList places it by that.
    if (flag == Flag::Closed) Storage->RemoveFromClosedList(id, *Map);
    Storage->AddToOpenList(*node, *Map);
    node->Parent = CurrentNode;
}

}  // namespace lanternfall
