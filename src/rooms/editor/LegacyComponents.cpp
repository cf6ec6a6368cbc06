#include "core/singletons/IndestructibleSingletonBehaviour.h"
#include "engine/Engine.h"

// Four empty components, registered by name so that a scene that names one still loads.
// None of the game's own scenes does; they carry no data and do nothing.
class BuildManager : public Quarvel::Core::IndestructibleSingletonBehaviour<BuildManager> {};
class BuildingPlacement : public Component {};
class PlaceableBuilding : public Component {};
class FurnitureEditorGizmo : public Component {};

REGISTER_TYPE(BuildManager, Component);
REGISTER_TYPE(BuildingPlacement, Component);
REGISTER_TYPE(PlaceableBuilding, Component);
REGISTER_TYPE(FurnitureEditorGizmo, Component);
