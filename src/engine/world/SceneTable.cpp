/*
 * Looks up scenes by id; one that is not in `loaded`, such as that of templates or kept objects,
 * has an empty name.
 */
#include "engine/world/SceneTable.h"

#include <algorithm>
#include <stdexcept>

std::string SceneTable::NameOf(int id) const {
    const auto entry = std::ranges::find(loaded, id, &Entry::id);
    return entry == loaded.end() ? "" : entry->name;
}

int SceneTable::SceneUnder(const Ref<SceneObject>& parent) const {
    if (parent && parent->IsTemplate()) throw std::logic_error(parent->Path() + ": a template's tree is fixed");
    return parent ? parent->sceneId : activeId;
}
