#include "engine/base/Graveyard.h"

#include <map>
#include <vector>

namespace {

struct Grave {
    Tracked* entity;
    int sceneId;
};

struct Graves {
    std::map<std::uint64_t, Grave> bySerial;
    std::vector<std::uint64_t> unreferenced;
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
    TheGraves().bySerial.emplace(entity.line->serial, Grave{&entity, sceneId});
    if (entity.line->refs == 0) MarkUnreferenced(entity);
}

void Graveyard::MarkUnreferenced(Tracked& entity) { TheGraves().unreferenced.push_back(entity.line->serial); }

void Graveyard::Sweep() {
    Graves& graves = TheGraves();
    while (!graves.unreferenced.empty()) {
        const auto grave = graves.bySerial.find(graves.unreferenced.back());
        graves.unreferenced.pop_back();
        if (grave == graves.bySerial.end() || grave->second.entity->line->refs > 0) continue;
        delete graves.bySerial.extract(grave).mapped().entity;
    }
}

void Graveyard::Purge(std::optional<int> sceneId) {
    // Youngest first, so that a component goes while its object can still be read.
    auto& graves = TheGraves().bySerial;
    std::vector<std::uint64_t> doomed;
    for (auto grave = graves.rbegin(); grave != graves.rend(); ++grave) {
        if (!sceneId || grave->second.sceneId == *sceneId) doomed.push_back(grave->first);
    }
    for (const std::uint64_t serial : doomed) delete graves.extract(serial).mapped().entity;
    Sweep();
}

std::size_t Graveyard::Size() { return TheGraves().bySerial.size(); }
