/*
 * Finds ways by A* over a grid whose cells are probed with rays only when the search first touches
 * them. Expand proposes neighbours, Offer prices them and queues improvements, and WayTo follows
 * the links back from the first node taken up within reach. The hazards and teleports gathered at
 * construction serve both this search and the straight-line test, IsClear. Walls and ground are
 * felt afresh on each call, so an answer holds only for the scene as it stands.
 */
#include "sim/bot/pathfinder.h"

#include <array>
#include <map>
#include <queue>

#include "core/layers.h"
#include "game/world/object_damage.h"
#include "game/world/teleport.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

constexpr float kCell = 0.5f;
constexpr float kBodyRadius = 0.42f;
/// Nearer to a wall than this, a way costs more.
constexpr float kElbowRoom = 1;
constexpr float kHazardCost = 25;
constexpr float kLargestRise = 0.45f;
constexpr Vector3 kWaist{0, 0.7f, 0};
// Diagonals are deliberately not of unit length: times kCell they must land in the middle of the
// diagonal cell.
constexpr std::array<Vector3, 8> kCompass{
    {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};

std::optional<Vector3> GroundAt(Vector3 point) {
    // Starts 0.45 above and runs 0.9 down, so from height 2 it accepts ground between 1.55 and
    // 2.45. Higher steps and deeper drops count as no ground.
    const auto hit =
        Physics::Raycast(point + Vector3::Up() * kLargestRise, Vector3::Down(), 2 * kLargestRise, kGroundMask);
    return hit ? std::optional(hit->Point) : std::nullopt;
}

/// The distance to the nearest wall, up to `kElbowRoom`.
float RoomAt(Vector3 feet) {
    float room = kElbowRoom;
    for (const Vector3 direction : kCompass) {
        // Each hit shortens the rays that follow, so the last value is the smallest.
        if (const auto hit = Physics::Raycast(feet + kWaist, direction, room)) room = hit->Distance;
    }
    return room;
}

bool IsWallBetween(Vector3 from, Vector3 to) {
    return Physics::Raycast(from + kWaist, to - from, Distance(from, to)).has_value();
}

bool Holds(const SceneObject& object, Vector3 feet) {
    const Vector3 local = object.GetTransform().InverseTransformPoint(feet);
    if (const auto* box = object.Get<BoxCollider>())
        return Bounds{box->Center, box->Size + Vector3{0, 2, 0}}.Contains(local);
    const auto* sphere = object.Get<SphereTrigger>();
    // Feet may be well below the centre but not outside the circle: with radius 1, feet 2.5 below
    // and 0.5 aside are held.
    return sphere && Distance(local, sphere->Center) < sphere->Radius + 2 &&
           (local - sphere->Center).Flat().Length() < sphere->Radius;
}

}  // namespace

/// A* over the cells of the ground, each felt when it is first reached.
class Pathfinder::Search {
public:
    Search(const Pathfinder& level, Vector3 goal) : level_(level), goal_(goal) {}

    std::optional<std::vector<Vector3>> Run(Vector3 from, float reach) {
        // The start has no previous node, so its room is not measured and a search can begin
        // pressed against a wall.
        Offer(from, nullptr);
        while (!open_.empty()) {
            Node& node = *std::get<Node*>(open_.top());
            open_.pop();
            // A node is queued again whenever a cheaper way to it turns up; entries left over
            // after it closes are skipped here.
            if (std::exchange(node.Closed, true)) continue;
            if (Distance(node.Feet, goal_) <= reach) return WayTo(node);
            Expand(node);
        }
        return {};
    }

private:
    struct Node {
        Vector3 Feet;
        /// The cost of a metre here; negative where no body fits.
        float Toll = 1;
        float Cost = std::numeric_limits<float>::infinity();
        const Node* Previous = nullptr;
        bool Closed = false;
    };
    /// The number breaks ties, so that the way does not depend on where the nodes lie in memory.
    using Entry = std::tuple<float, int, Node*>;

    static int CellOf(float coordinate) { return RoundToInt(coordinate / kCell); }

    float TollAt(Vector3 feet) const {
        const float room = RoomAt(feet);
        if (room < kBodyRadius) return -1;
        // Open ground costs 1 and a room of 0.6 costs 1 + 3 * 0.4 = 2.2. A hazard adds 25 but
        // stays passable, so it is crossed when the way around is far longer or absent.
        return 1 + 3 * (kElbowRoom - room) + (level_.IsHazardous(feet) ? kHazardCost : 0);
    }

    void Expand(const Node& node) {
        // Whoever stands in a teleport is carried off, so its destination is the only neighbour.
        if (const auto destination = level_.TeleportFrom(node.Feet)) return Offer(*destination, &node, true);
        // A start or a teleport's destination may lie off the grid; snapping to the cell's middle
        // puts the neighbours back on it.
        const Vector3 center{static_cast<float>(CellOf(node.Feet.x)) * kCell, node.Feet.y,
                             static_cast<float>(CellOf(node.Feet.z)) * kCell};
        for (const Vector3 direction : kCompass) {
            const auto feet = GroundAt(center + direction * kCell);
            if (feet && !IsWallBetween(node.Feet, *feet)) Offer(*feet, &node);
        }
    }

    void Offer(Vector3 feet, const Node* previous, bool byTeleport = false) {
        constexpr float kStorey = 3;
        // Height is part of the key, so floors at 0 and 4 are separate nodes, while 0 and 1 share
        // one. The node's address goes into the queue, which is sound because a map does not move
        // its elements.
        const auto [entry, isNew] =
            nodes_.try_emplace({CellOf(feet.x), CellOf(feet.z), RoundToInt(feet.y / kStorey)});
        Node& node = entry->second;
        const bool walked = previous && !byTeleport;
        // Rays are costly, so the toll is felt once per cell and kept.
        if (isNew) node = {feet, walked ? TollAt(feet) : 1};
        const float cost =
            !previous ? 0 : previous->Cost + (walked ? Distance(previous->Feet, feet) * node.Toll : 0);
        if (node.Toll < 0 || node.Closed || cost >= node.Cost) return;
        node.Cost = cost;
        node.Previous = previous;
        // Tolls are at least 1, so the straight distance does not overestimate what is left to
        // walk; a teleport's jump is free.
        open_.emplace(cost + Distance(feet, goal_), ++offers_, &node);
    }

    static std::vector<Vector3> WayTo(const Node& end) {
        std::vector<Vector3> way;
        for (const Node* node = &end; node; node = node->Previous) way.push_back(node->Feet);
        std::reverse(way.begin(), way.end());
        return way;
    }

    const Pathfinder& level_;
    Vector3 goal_;
    std::map<std::array<int, 3>, Node> nodes_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open_;
    int offers_ = 0;
};

Pathfinder::Pathfinder() {
    for (const SceneObject* object : SceneObject::All()) {
        if (auto* hazard = object->Get<ObjectDamage>()) hazards_.emplace_back(hazard);
        if (auto* teleport = object->Get<Teleport>()) teleports_.emplace_back(teleport);
    }
}

std::optional<std::vector<Vector3>> Pathfinder::FindWay(Vector3 from, Vector3 goal, float reach) const {
    return Search(*this, goal).Run(from, reach);
}

bool Pathfinder::IsClear(Vector3 from, Vector3 to) const {
    // Rays run along the middle and 0.42 * 0.8 = 0.336 to either side, so a gap too narrow for the
    // body is refused.
    const Vector3 side = Cross(Vector3::Up(), (to - from).Flat().Normalized()) * (kBodyRadius * 0.8f);
    if (IsWallBetween(from + side, to + side) || IsWallBetween(from - side, to - side) ||
        IsWallBetween(from, to))
        return false;
    // A stretch of 1.2 gives 3 steps of 0.4. The starting point itself is not tested, so a way out
    // of a hazard can still be clear.
    const int steps = CeilToInt(Distance(from, to) / kCell);
    for (int step = 1; step <= steps; ++step) {
        const auto feet = GroundAt(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        if (!feet || IsHazardous(*feet) || TeleportFrom(*feet)) return false;
    }
    return true;
}

bool Pathfinder::IsHazardous(Vector3 feet) const {
    constexpr float kMargin = 0.35f;
    for (const ObjectDamage* hazard : hazards_) {
        if (!hazard || !hazard->IsRunning()) continue;
        const Vector3 toward = (hazard->GetTransform().Position() - feet).Flat().Normalized();
        // The second point lies 0.35 nearer to the hazard's middle, so feet just outside its edge
        // count as in it.
        if (hazard->PointInsideObject(feet) || hazard->PointInsideObject(feet + toward * kMargin)) return true;
    }
    return false;
}

std::optional<Vector3> Pathfinder::TeleportFrom(Vector3 feet) const {
    for (const Teleport* teleport : teleports_) {
        if (teleport && teleport->IsRunning() && Holds(teleport->Object(), feet))
            return teleport->Destination->Position();
    }
    return {};
}

}  // namespace lanternfall
