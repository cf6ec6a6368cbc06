/*
 * Finds which colliders have entered or left each trigger since the last test and calls the hooks
 * of the trigger's object. Colliders queue themselves when they move, and each pair tested is
 * compared with the trigger's list of what was inside. All crossings are collected before the
 * first hook runs, because a hook may enable or disable colliders and so change the entries that
 * the search points into.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/base/Guarded.h"
#include "engine/types/TypeInfo.h"

namespace {

bool HasTriggerHook(const SceneObject& object) {
    const auto listens = [](const Component* component) { return component->Type().GetHooks().trigger; };
    return std::ranges::any_of(object.ComponentsView(), listens);
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    collider.set = this;
    collider.enabledOrder = ++enabledCount;
    // The set and the lowered flag come first, as Reshape queues the collider only when it finds
    // both; a newly enabled collider is thus tested in the next search.
    collider.hasNewShape = false;
    collider.Reshape();
    collider.Object().AddMoveWatcher(collider);
    entries.push_back({.collider = &collider});
}

void ColliderSet::Remove(Collider& collider) {
    collider.Object().RemoveMoveWatcher(collider);
    collider.set = nullptr;
    // A raised flag means that it is queued, and its pointer must not stay there.
    if (std::exchange(collider.hasNewShape, false)) std::erase(reshaped, &collider);
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    for (Entry& entry : entries) {
        if (!entry.inside.empty()) std::erase(entry.inside, &collider);
    }
}

void ColliderSet::ReportTriggers() {
    std::vector<Crossing> crossings = FindCrossings();
    // Crossings whose other collider is on a layer of reportedLast go to the end; otherwise the
    // order stays.
    std::stable_partition(crossings.begin(), crossings.end(), [this](const Crossing& crossing) {
        return !reportedLast.Contains(crossing.other->Object().Layer());
    });
    for (const Crossing& crossing : crossings) Report(crossing);
}

std::vector<ColliderSet::Crossing> ColliderSet::FindCrossings() {
    listeners.clear();
    for (Entry& entry : entries) {
        Collider& collider = *entry.collider;
        bool listens = false;
        if (collider.isTrigger) {
            // Whether one of its components listens changes only with the object's components, not from step to step.
            const SceneObject& object = collider.Object();
            const std::uint32_t changes = object.ComponentChanges();
            if (std::exchange(entry.componentChangesSeen, changes) != changes)
                entry.hasTriggerHook = HasTriggerHook(object);
            listens = entry.hasTriggerHook;
        }
        const bool wasListening = std::exchange(entry.isListening, listens);
        if (!entry.isListening) continue;
        // Its list of what is inside may be out of date, so it is marked as moved and tested
        // against everything.
        if (!wasListening) collider.Reshape();
        entry.hasMoved = collider.hasNewShape;
        listeners.push_back(&entry);
    }
    // Until a trigger listens again, what moves meanwhile stays noted, and is tested then.
    if (listeners.empty()) return {};

    // Every other collider's shape is as it was when last tested, and so is whether it lies inside each trigger.
    moved.swap(reshaped);
    reshaped.clear();
    for (Collider* collider : moved) {
        // TestPair reads the cached shape directly, so it has to be brought up to date first.
        collider->WorldShape();
        collider->hasNewShape = false;
    }
    // Queued in order of movement; once sorted, crossings come out in the order of enabling on
    // either path below.
    std::ranges::sort(moved, {}, &Collider::enabledOrder);

    std::vector<Crossing> crossings;
    for (Entry* trigger : listeners) {
        if (trigger->hasMoved) {
            for (const Entry& other : entries) TestPair(*trigger, *other.collider, crossings);
        } else {
            // With 100 colliders and 3 resting triggers, a single moving collider that is no
            // trigger costs 3 tests.
            for (Collider* other : moved) TestPair(*trigger, *other, crossings);
        }
    }
    return crossings;
}

void ColliderSet::TestPair(Entry& trigger, Collider& other, std::vector<Crossing>& crossings) {
    if (&other.Object() == &trigger.collider->Object()) return;
    const bool isInside = OverlapInPlane(trigger.collider->shape, other.shape);
    if (!isInside && trigger.inside.empty()) return;
    const auto known = std::ranges::find(trigger.inside, &other);
    if (isInside == (known != trigger.inside.end())) return;
    if (isInside) {
        trigger.inside.push_back(&other);
    } else {
        trigger.inside.erase(known);
    }
    crossings.push_back({trigger.collider, other, isInside});
}

void ColliderSet::Report(const Crossing& crossing) {
    // An earlier handler of this step may have taken either of the two out of play.
    if (!crossing.trigger->IsActiveAndEnabled() || !crossing.other->IsActiveAndEnabled()) return;
    const auto hook = crossing.isEntry ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    // Only the trigger's object hears of it; the other's object does so only through a trigger of
    // its own.
    for (const Ref<Component>& component : crossing.trigger->Object().Components()) {
        if (component) Guarded("a trigger hook", component.Get(), [&] { (*component.*hook)(*crossing.other); });
    }
}
