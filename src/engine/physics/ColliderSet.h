#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// The world's enabled colliders, in the order in which they were enabled, and what is inside each trigger.
class ColliderSet {
public:
    struct Entry {
        Collider* collider;     // taken off when it is disabled, so never dangling
        bool hasMoved = false;  ///< Since triggers were last tested; kept only for the listening ones.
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

    /// Its collider moved or changed shape; its transform tells it, so that unmoved colliders cost nothing a step.
    void NoteNewShape(Collider& collider) { reshaped.push_back(&collider); }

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
    std::vector<Collider*> reshaped;  // in no order, each once, until triggers are next tested
    std::uint64_t enabledCount = 0;
    std::vector<Entry*> listeners;  // these two live for one step, and are members only to keep their memory
    std::vector<Collider*> moved;   // in the order in which they were enabled
};
