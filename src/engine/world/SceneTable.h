#pragma once

#include <string>
#include <vector>

#include "engine/world/SceneObject.h"

/// The world's record of its loaded scenes and of the roots of all its trees.
struct SceneTable {
    struct Entry {
        int id;
        std::string name;
    };

    std::string NameOf(int id) const;
    /// The scene that a new object joins: its parent's, or else the active one.
    int SceneUnder(const Ref<SceneObject>& parent) const;

    std::vector<Entry> loaded;
    int activeId = 1;  // before the first load, a scene without a name
    int lastId = 1;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> templateRoots;
};
