#include "core/singletons/IndestructibleSingletonBehaviour.h"
#include "engine/Engine.h"

// These do nothing; scene data that names them still loads.
class BuildManager : public Quarvel::Core::IndestructibleSingletonBehaviour<BuildManager> {};
class BuildingPlacement : public Component {};
class PlaceableBuilding : public Component {};
class FurnitureEditorGizmo : public Component {};

REGISTER_TYPE(BuildManager, Component);
REGISTER_TYPE(BuildingPlacement, Component);
REGISTER_TYPE(PlaceableBuilding, Component);
REGISTER_TYPE(FurnitureEditorGizmo, Component);
