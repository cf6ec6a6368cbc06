#include "engine/base/Graveyard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Grave {
    Tracked* entity = nullptr;  // null while the place is free
    std::uint64_t serial = 0;
    int sceneId = 0;
};

/// A grave is found from its entity's lifeline, and a freed place taken by the next burial, so that burying costs
/// no allocation once the graveyard has grown to the number of entities that die between two sweeps.
struct Graves {
    struct Mark {
        int grave;
        std::uint64_t serial;  // tells a grave that has since been freed and taken again
    };

    bool Holds(const Mark& mark) const {
        return mark.grave >= 0 && places[mark.grave].entity && places[mark.grave].serial == mark.serial;
    }

    std::vector<Grave> places;
    std::vector<int> freePlaces;
    std::vector<Mark> unreferenced;
    std::size_t count = 0;
};

// Never destroyed: a static Ref may let go of its object after everything else has ended.
Graves& TheGraves() {
    static Graves& graves = *new Graves;
    return graves;
}

}  // namespace

void Graveyard::Bury(Tracked& entity, int sceneId) {
    if (entity.line->alive) CountEnd();
    entity.line->alive = false;
    if (entity.line->grave < 0) {
        Graves& graves = TheGraves();
        int grave = static_cast<int>(graves.places.size());
        if (graves.freePlaces.empty()) {
            graves.places.emplace_back();
        } else {
            grave = graves.freePlaces.back();
            graves.freePlaces.pop_back();
        }
        graves.places[grave] = {&entity, entity.line->serial, sceneId};
        entity.line->grave = grave;
        ++graves.count;
    }
    if (entity.line->refs == 0) MarkUnreferenced(entity);
}

void Graveyard::MarkUnreferenced(Tracked& entity) {
    TheGraves().unreferenced.push_back({entity.line->grave, entity.line->serial});
}

void Graveyard::Sweep() {
    Graves& graves = TheGraves();
    while (!graves.unreferenced.empty()) {
        const Graves::Mark mark = graves.unreferenced.back();
        graves.unreferenced.pop_back();
        if (!graves.Holds(mark) || graves.places[mark.grave].entity->line->refs > 0) continue;
        Free(mark.grave);
    }
}

void Graveyard::Purge(std::optional<int> sceneId) {
    // Youngest first, so that a component goes while its object can still be read.
    Graves& graves = TheGraves();
    std::vector<Graves::Mark> doomed;
    for (std::size_t grave = 0; grave < graves.places.size(); ++grave) {
        const Grave& place = graves.places[grave];
        if (place.entity && (!sceneId || place.sceneId == *sceneId))
            doomed.push_back({static_cast<int>(grave), place.serial});
    }
    std::ranges::sort(doomed, std::greater{}, &Graves::Mark::serial);
    for (const Graves::Mark& mark : doomed) {
        if (graves.Holds(mark)) Free(mark.grave);
    }
    Sweep();
}

void Graveyard::Free(int grave) {
    Graves& graves = TheGraves();
    Tracked* entity = std::exchange(graves.places[grave].entity, nullptr);
    entity->line->grave = -1;
    graves.freePlaces.push_back(grave);
    --graves.count;
    delete entity;
}

std::size_t Graveyard::Size() { return TheGraves().count; }
