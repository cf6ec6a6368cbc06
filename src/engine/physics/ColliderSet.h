#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// The world's enabled colliders, in the order in which they were enabled, and what is inside each trigger.
class ColliderSet {
public:
    struct Entry {
        Collider* collider;               // taken off when it is disabled, so never dangling
        std::uint32_t testedVersion = 0;  ///< Of its shape, when triggers were last tested.
        bool hasMoved = false;            ///< Since the step before.
        bool isListening = false;
        /// Whether its object has a component with a trigger hook, as of that object's count of component changes.
        bool hasTriggerHook = false;
        std::uint32_t componentChangesSeen = ~std::uint32_t{0};
        std::vector<Collider*> inside;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    const std::vector<Entry>& Entries() const { return entries; }

    /// Tests only the pairs of which one has moved, and nothing at all while no trigger is listened to.
    void ReportTriggers();

    LayerMask reportedLast;

private:
    struct Crossing {
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool isEntry;
    };

    std::vector<Crossing> FindCrossings();
    static void TestPair(Entry& trigger, Collider& other, std::vector<Crossing>& crossings);
    static void Report(const Crossing& crossing);

    std::vector<Entry> entries;
    std::vector<Entry*> listeners;  // these two live for one step, and are members only to keep their memory
    std::vector<Collider*> moved;
};
