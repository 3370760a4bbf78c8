#pragma once

#include "platform/physics/upright_shape.h"
#include "platform/physics/volume_grid.h"
#include "platform/scene/running_list.h"

namespace lanternfall {

/// The running volumes and bodies: moves, rays and trigger contacts.
class PhysicsWorld {
public:
    void Add(Volume& volume);
    void Remove(Volume& volume);
    void Add(CharacterBody& body);
    void Remove(CharacterBody& body);

    /// Frees the bodies that a wall has closed on, then reports the trigger contacts that began and ended.
    void Step();
    Contacts Move(CharacterBody& body, Vector3 displacement);
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

private:
    struct Slot {
        Volume* Owner = nullptr;
        UprightShape Shape;
        bool IsTrigger = false;
        bool Moves = false;
        std::uint64_t LastQuery = 0;
    };
    struct Contact {
        Volume* Trigger;
        CharacterBody* Body;

        bool operator==(const Contact&) const = default;
        bool operator<(const Contact& other) const;
    };

    static UprightShape ShapeOf(const Volume& volume);
    VolumeGrid& GridOf(const Slot& slot) { return slot.IsTrigger ? triggers_ : solids_; }
    /// Fills `nearby_` with the triggers or the solids that may reach into the box.
    void Gather(bool triggers, Vector3 center, Vector3 reach);
    void GatherNeighbours(const CharacterBody& body, Vector3 center, float reach);

    bool Advance(Cylinder& body, Vector3 step, Vector3 backward) const;
    bool LeaveNeighbours(Cylinder& body, Vector3 backward) const;
    float LeaveWalls(Cylinder& body) const;
    bool Land(Cylinder& body, float rise) const;

    void FindContacts();
    void ReportContacts();

    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<int> moving_;
    VolumeGrid solids_;
    VolumeGrid triggers_;
    RunningList<CharacterBody> bodies_;
    bool wallsChanged_ = false;
    std::uint64_t queries_ = 0;

    /// Sorted. `contacts_` holds those whose entry was reported.
    std::vector<Contact> contacts_;
    std::vector<Contact> found_;
    std::vector<Contact> changed_;
    std::vector<const Slot*> nearby_;
    std::vector<Cylinder> neighbours_;
};

}  // namespace lanternfall
