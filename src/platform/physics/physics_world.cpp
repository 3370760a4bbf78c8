/*
 * Moves bodies through the level's volumes, answers rays and reports trigger contacts. Components
 * register when switched on and leave when switched off; a volume gets a slot with a snapshot of
 * its shape, filed in a grid or, if it moves, in `moving_`. Moves, rays and contact searches first
 * call `Gather`, which refills the shared `nearby_`, so one search's results are gone once the
 * next begins. `Step` refreshes moving shapes before it frees bodies, and frees bodies before it
 * looks for contacts.
 */
#include "platform/physics/physics_world.h"

#include "platform/systems.h"

namespace lanternfall {
namespace {

/// A move is cut into steps of half a radius, and a step with its shoves never covers a whole one: a body's
/// centre then cannot get past the face of a wall, however thin the wall is.
constexpr float kStepInRadii = 0.5f;
constexpr float kLongestStepInRadii = 0.9f;
// A radius of 0.4 gives steps of 0.2, so 512 of them cover 102.4. A longer move gets longer steps,
// which `Advance` cuts to 0.9 of a radius.
constexpr float kMaxSteps = 512;
constexpr int kWallPasses = 4;
constexpr float kMinPush = 1e-4f;

PhysicsWorld& World() { return Systems::Current().Physics; }

Cylinder CylinderOf(const CharacterBody& body) {
    return {body.GetTransform().Position(), body.Radius, body.Height};
}

}  // namespace

void Volume::OnEnable() { World().Add(*this); }
void Volume::OnDisable() { World().Remove(*this); }
void CharacterBody::OnEnable() { World().Add(*this); }
void CharacterBody::OnDisable() { World().Remove(*this); }
Contacts CharacterBody::Move(Vector3 displacement) { return World().Move(*this, displacement); }

std::optional<RayHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    // A direction of no length cannot be normalised, so such a ray hits nothing.
    if (direction.IsZero()) return {};
    return World().Raycast({origin, direction.Normalized()}, maxDistance, layers);
}

UprightShape PhysicsWorld::ShapeOf(const Volume& volume) {
    const Transform& transform = volume.GetTransform();
    const float yaw = transform.Rotation().Yaw() * kDegreesToRadians;
    // `Abs` keeps the half size positive under a mirroring scale: a size of 2 scaled by -3 gives
    // 3. For a sphere the half size is its radius.
    return {.Kind = volume.GetShape(),
            .Center = transform.TransformPoint(volume.Center),
            .Half = Abs(Scale(volume.LocalSize(), transform.WorldScale())) / 2,
            .Sine = std::sin(yaw),
            .Cosine = std::cos(yaw)};
}

void PhysicsWorld::Add(Volume& volume) {
    // Slots are reused and never shifted, because the grids and `moving_` refer to them by index.
    // Growing `slots_` may relocate them in memory, so pointers in `nearby_` must not be used
    // after an `Add`.
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<int>(slots_.size()));
        slots_.emplace_back();
    }
    volume.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    // A sphere stays a trigger even if its flag was cleared, since `Support` and `PushOut` would
    // treat it as a box.
    const bool isTrigger = volume.IsTrigger || volume.GetShape() == Volume::Shape::Sphere;
    // The slot keeps its own copy of both flags, so `Remove` looks in the same place even if the
    // volume's fields have changed since.
    const Slot& slot = slots_[volume.slot_] = {&volume, ShapeOf(volume), isTrigger, volume.Moves};
    if (slot.Moves) {
        moving_.push_back(volume.slot_);
    } else {
        GridOf(slot).Insert(volume.slot_, slot.Shape.Center, slot.Shape.Reach());
    }
    // A new wall may enclose a body; the next `Step` then pushes it out.
    wallsChanged_ |= !isTrigger;
}

// The volume must have been added: without a slot its index is -1.
void PhysicsWorld::Remove(Volume& volume) {
    Slot& slot = slots_[volume.slot_];
    if (slot.Moves) {
        std::erase(moving_, volume.slot_);
    } else {
        // The stored shape leads back to the cells used by `Insert`; the volume's present place
        // might not.
        GridOf(slot).Remove(volume.slot_, slot.Shape.Center, slot.Shape.Reach());
    }
    slot.Owner = nullptr;
    freeSlots_.push_back(std::exchange(volume.slot_, -1));
    // These contacts end without an exit callback, and no pointer to the volume stays behind in
    // `contacts_`.
    std::erase_if(contacts_, [&](const Contact& contact) { return contact.Trigger == &volume; });
}

void PhysicsWorld::Add(CharacterBody& body) {
    bodies_.Set(body, true);
    neighbours_.reserve(bodies_.Items().size());
}

void PhysicsWorld::Remove(CharacterBody& body) {
    bodies_.Set(body, false);
    std::erase_if(contacts_, [&](const Contact& contact) { return contact.Body == &body; });
}

void PhysicsWorld::Gather(bool triggers, Vector3 center, Vector3 reach) {
    nearby_.clear();
    // Counting up before use makes the first query 1, so the 0 in a fresh slot never looks like a
    // visit.
    ++queries_;
    const auto take = [&](int id) {
        Slot& slot = slots_[id];
        // A volume that covers several cells turns up once for each; the query number lets only
        // the first through. The kind is checked because `moving_` mixes solids and triggers.
        if (slot.IsTrigger == triggers && std::exchange(slot.LastQuery, queries_) != queries_)
            nearby_.push_back(&slot);
    };
    (triggers ? triggers_ : solids_).Query(center, reach, take);
    for (const int id : moving_) take(id);
}

void PhysicsWorld::GatherNeighbours(const CharacterBody& body, Vector3 center, float reach) {
    neighbours_.clear();
    if (!body.DetectCollisions) return;
    for (const CharacterBody* other : bodies_.Items()) {
        // Only the horizontal distance counts here, as the body's height may change during the
        // move. `LeaveNeighbours` compares heights at each step.
        const Vector3 away = other->GetTransform().Position() - center;
        const float limit = reach + other->Radius;
        if (std::abs(away.x) > limit || std::abs(away.z) > limit) continue;
        if (other != &body && other->DetectCollisions) neighbours_.push_back(CylinderOf(*other));
    }
}

Contacts PhysicsWorld::Move(CharacterBody& body, Vector3 displacement) {
    Cylinder shape = CylinderOf(body);
    const Vector3 start = shape.Feet;
    const float length = displacement.Flat().Length();
    // One test catches both parts: infinity or NaN in either makes the sum not finite, even when
    // opposite infinities meet.
    if (!std::isfinite(length + displacement.y)) return {};

    // Sliding can take the body anywhere within the move's length of its start.
    const float reach = length + 2 * shape.Radius;
    Gather(false, start, {reach, 0, reach});
    GatherNeighbours(body, start, reach);

    // At least one step runs, so a zero move still tests walls and ground. A move of 0.9 with
    // radius 0.4 takes 0.9 / 0.2 = 4.5, rounded up to 5 steps.
    const float steps = std::clamp(std::ceil(length / (shape.Radius * kStepInRadii)), 1.0f, kMaxSteps);
    const Vector3 step = displacement / steps;
    const Vector3 backward = neighbours_.empty() ? Vector3{} : -body.GetTransform().Forward().Flat();
    Contacts contacts;
    for (int left = static_cast<int>(steps); left > 0; --left) {
        contacts.Sides |= Advance(shape, step.Flat(), backward);
        // Sides add up over the steps, but ground contact is overwritten: only where the body ends
        // up matters.
        contacts.Below = Land(shape, step.y);
    }
    if (shape.Feet != start) body.GetTransform().SetPosition(shape.Feet);
    return contacts;
}

bool PhysicsWorld::Advance(Cylinder& body, Vector3 step, Vector3 backward) const {
    const Vector3 start = body.Feet;
    body.Feet += step;
    // Bodies shove first and walls come last, so a shove into a wall is still corrected.
    const bool metBody = LeaveNeighbours(body, backward);
    const float covered = Distance(body.Feet, start);
    const float longest = body.Radius * kLongestStepInRadii;
    if (covered > longest) body.Feet = Lerp(start, body.Feet, longest / covered);

    // `push` holds the last pass's deepest shove, and is 0 once the body is clear. With a zero
    // step the shoves are kept even if passes run out, so a trapped body can work its way out over
    // several calls.
    int passes = 0;
    float push = 0;
    while (passes < kWallPasses && (push = LeaveWalls(body)) > 0) ++passes;
    // Walls that keep handing the body to each other form a gap too narrow for it.
    if (push > UprightShape::kSkin && !step.IsZero()) body.Feet = start;
    return metBody || passes > 0;
}

bool PhysicsWorld::LeaveNeighbours(Cylinder& body, Vector3 backward) const {
    bool met = false;
    for (const Cylinder& other : neighbours_) {
        const Vector3 away = body.Feet - other.Feet;
        const float distance = away.Flat().Length();
        const float depth = body.Radius + other.Radius - distance;
        // Bodies wholly above or below each other do not collide: feet at 1.8 clear a body of
        // height 1.8 standing at 0.
        if (depth < kMinPush || away.y >= other.Height || -away.y >= body.Height) continue;
        // The moving body takes the whole shove and the other stays put. Radii of 0.4 with centres
        // 0.5 apart give a shove of 0.3. Centres that coincide have no direction, so `backward`
        // stands in.
        body.Feet += (distance > kMinDirectionLength ? away.Flat() / distance : backward) * depth;
        met = true;
    }
    return met;
}

float PhysicsWorld::LeaveWalls(Cylinder& body) const {
    float deepest = 0;
    for (const Slot* slot : nearby_) {
        if (const auto push = slot->Shape.PushOut(body)) {
            // Applied at once, so the next wall sees the shifted body. In a corner that can press
            // it back into an earlier wall, which is why `Advance` repeats the pass.
            body.Feet += *push;
            deepest = std::max(deepest, push->Length());
        }
    }
    return deepest;
}

// A body pressed down, however lightly, steps down as far as it would step up. Were it to land only within
// its own press, which shrinks with the frame, a ledge it walks off at a low rate would stop it at a high one.
bool PhysicsWorld::Land(Cylinder& body, float rise) const {
    float ground = -std::numeric_limits<float>::infinity();
    // Ground is sought from the height before the move. Feet at 10 with a rise of -15 thus land on
    // a floor at 0 instead of passing below it. With no support the ground stays at minus infinity
    // and the landing fails.
    for (const Slot* slot : nearby_) ground = std::max(ground, slot->Shape.Support(body.Feet).value_or(ground));
    body.Feet.y += rise;
    const float reach = rise < 0 ? UprightShape::kStepHeight : rise == 0 ? UprightShape::kSkin : 0;
    if (body.Feet.y > ground + reach) return false;
    body.Feet.y = ground;
    return true;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // An infinite distance times a zero direction component would be NaN, so the search box needs
    // a finite length.
    constexpr float kLongerThanAnyLevel = 1e4f;
    const Vector3 half = ray.Direction * (std::min(maxDistance, kLongerThanAnyLevel) / 2);
    Gather(false, ray.Origin + half, Abs(half));
    std::optional<RayHit> nearest;
    for (const Slot* slot : nearby_) {
        if (!(MaskOf(slot->Owner->Object().Layer) & layers)) continue;
        const auto distance = slot->Shape.Intersect(ray);
        // The maximum distance itself still counts as a hit; of two equally near volumes the first
        // gathered wins.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->Distance)) continue;
        nearest = RayHit{ray.Origin + ray.Direction * *distance, *distance, slot->Owner};
    }
    return nearest;
}

void PhysicsWorld::Step() {
    for (const int id : moving_) {
        slots_[id].Shape = ShapeOf(*slots_[id].Owner);
        wallsChanged_ |= !slots_[id].IsTrigger;
    }
    if (std::exchange(wallsChanged_, false)) {
        // A zero move runs one step, which pushes the body out of walls and lifts it onto a solid
        // that rose beneath it by up to the step height.
        for (CharacterBody* body : bodies_.Items()) Move(*body, {});
    }
    FindContacts();
    if (found_ != contacts_) ReportContacts();
}

// Serials give an order that does not depend on memory addresses. The sort, the set difference and
// the binary searches must all share it.
bool PhysicsWorld::Contact::operator<(const Contact& other) const {
    return std::pair(Trigger->Serial(), Body->Serial()) <
           std::pair(other.Trigger->Serial(), other.Body->Serial());
}

void PhysicsWorld::FindContacts() {
    found_.clear();
    for (CharacterBody* body : bodies_.Items()) {
        // A body that stops detecting drops out of `found_`, so its old contacts count as ended.
        if (!body->DetectCollisions) continue;
        const Cylinder shape = CylinderOf(*body);
        Gather(true, shape.Feet, {shape.Radius, 0, shape.Radius});
        for (const Slot* slot : nearby_) {
            if (slot->Shape.Overlaps(shape)) found_.push_back({slot->Owner, body});
        }
    }
    std::sort(found_.begin(), found_.end());
}

// A callback may switch volumes and bodies off, which takes their contacts out of `contacts_`.
void PhysicsWorld::ReportContacts() {
    changed_.clear();
    // Leaves the contacts in just one list: begun if in `found_`, ended if in `contacts_`. Working
    // from this copy lets callbacks alter `contacts_` during the loop.
    std::set_symmetric_difference(found_.begin(), found_.end(), contacts_.begin(), contacts_.end(),
                                  std::back_inserter(changed_));
    for (const Contact& contact : changed_) {
        const bool entered = std::binary_search(found_.begin(), found_.end(), contact);
        // Searched anew for each contact, since an earlier callback may have removed entries.
        const auto place = std::lower_bound(contacts_.begin(), contacts_.end(), contact);
        if (entered) {
            if (!contact.Trigger->IsRunning() || !contact.Body->IsRunning()) continue;
            // Recorded before the callbacks run, so that one which switches either side off can
            // take it out again.
            contacts_.insert(place, contact);
        } else {
            if (place == contacts_.end() || *place != contact) continue;
            contacts_.erase(place);
            // The contact is forgotten, but a body with detection off gets no exit callback, nor
            // does the trigger.
            if (!contact.Body->DetectCollisions) continue;
        }
        const auto callback = entered ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerExit;
        Systems::Current().Scheduler.Notify(contact.Trigger->Object(), callback, *contact.Body);
        Systems::Current().Scheduler.Notify(contact.Body->Object(), callback, *contact.Trigger);
    }
}

}  // namespace lanternfall
