#pragma once

#include "engine/base/NamedEnum.h"

/// The kinds of tile that levels, spawn rules and goals can name; each is called like its class, if it has one.
NAMED_ENUM(TileSpawnType, NormalTile, LockedTile, SnowTile, DropTile, BombTile, ColorBombTile, FreezerTile,
           ColumnDestroyTile, RowDestroyTile, WolfTile, SunTile, IceBlastTile, GrumboltTile, TrollTile, ColorEaterTile,
           FireTile, WindowTile, CollectType1Tile, CollectType1TileExtended, WaveTile, BucketTile, CandyTile,
           CollectType2Tile, CollectType2TileExtended, DropTileLife, LeavesSpawnerTile, CloudTile, CollectType3Tile,
           CollectType3TileExtended, ChristmasLightTile, ChristmasBallTile, CollectType4Tile, CollectType4TileExtended,
           BalloonTile, FireworksWheelTile, CollectType5Tile, CollectType5TileExtended, RoseTile, RoseLeafTile,
           BrimoraHeartTile, CollectType6Tile, CollectType6TileExtended, BlowHornTile, BlowHornTileExtended,
           IceStatueTile, TileStringGift, CollectType7Tile, CollectType7TileExtended, RainbowFlowerTile,
           CollectType8Tile, CollectType8TileExtended, FrimblePileTile, IceCreamScoopTile, IceCreamConeTile,
           GiftBoxTile, FruitTreeTile, PusherTile, GeyserTile, RecipeTile, LightTile, MistTile, PineConeTile,
           BasketPineConesTile, OrnamentTreeTile, OrnamentTreeGiftTile, TrollPairsTile, SnowBallTile,
           FrimblesCarrotBagTile, FrimblesCarrotTile, SunflowerTile, BeeTile, StarTile, VeylaMagicTile,
           VeylaMagicFrimmyTile, TrollCrystalTile, StoneTrapperTile, CrossDestroyTile, TimeBombTile, TimeColorBombTile,
           EmptyTile, Count);
