#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Hands out the templates of the items whose bundles are loaded, by item id in any case.
class BuildManagerV2 : public SingletonBehaviour<BuildManagerV2> {
public:
    static bool HasPrefab(std::string_view prefabID);
    /// Empty when there is none.
    static Ref<SceneObject> GetBuilding(std::string_view prefabID);
};
