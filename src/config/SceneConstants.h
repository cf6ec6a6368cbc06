#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/world/SceneObject.h"

class Animator;

// The layers, tags, triggers and messages that scenes and code share. The engine knows each by its member's name.
namespace GameConstants {

namespace Layers {

NAMED_ENUM(GameLayer, Default = 0, TransparentFX = 1, IgnoreRaycast = 2, Water = 3, UI = 4, UIEffects = 8,
           RenderBuffer = 9, Ice = 10, BoardTile = 11, Background = 12, Character = 13, GameGUI = 14, ScoreGUI = 15,
           TileSensor = 16, BoardBackground = 17, Effects = 18, BoardPiece = 19, DropTile = 20, LoadingGUI = 21,
           BoardBelow = 22, InfoCamera = 23, StoreCamera = 24, Ceiling = 25, Speech = 26, GUIOverlay = 27,
           BuildLocations = 28, Buildable = 29, Ornament = 30, Walls = 31);
enum class SortingLayer { Default };

/// Use this rather than a cast: the engine gives the layers below 8 numbers of its own.
int GetLayerNumber(GameLayer layer);
LayerMask GetLayerMask(GameLayer layer);
LayerMask GetHitMask(std::initializer_list<GameLayer> layers);
LayerMask GetAvoidMask(std::initializer_list<GameLayer> layers);
bool IsLayerSelected(LayerMask mask, GameLayer layer);

}  // namespace Layers

namespace Tags {

NAMED_ENUM(GameTag, Untagged = 0, DebugPlayButtonTag = 0, ManaPowerBall = 1, RenderBackground, SelectableItem,
           TargetsAnimation, Occludee, CharacterSpawnPoint, Building, Surface, Wall, Frost, Marked, Ladder);

bool Compare(const SceneObject& object, GameTag tag);
/// Tagged as a building, and carrying the component of a placeable piece of furniture.
bool IsBuilding(const SceneObject& object);
bool IsWall(const SceneObject& object);
bool IsLadder(const SceneObject& object);
bool IsSurface(const SceneObject& object);

}  // namespace Tags

namespace Animations {

NAMED_ENUM(AnimTrigger, PickUp, Play, PutDown);

void SetTrigger(const Ref<Animator>& animator, AnimTrigger trigger);

}  // namespace Animations

namespace Messages {

NAMED_ENUM(MsgType, OnClick, OnMouseDown);

void Send(SceneObject& object, MsgType message);
void SendClick(SceneObject& object);
void SendMouseDown(SceneObject& object);

}  // namespace Messages
}  // namespace GameConstants
