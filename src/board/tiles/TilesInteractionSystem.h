#pragma once

#include <map>
#include <memory>
#include <vector>

#include "board/tiles/TileSpawnType.h"
#include "engine/world/Component.h"

/// How level features are to treat a kind of tile; a kind without `NotSpecial` is in their way.
NAMED_ENUM(TilesInteractionTag, NotSpecial, NotColorBombTarget, NotColorBombConvertTarget, NoRemoveFrost, DropIgnore,
           NotIceBlastTarget, IceBlastSnow, GrumboltTarget, Blowable, NotSneezeTarget, BlowHornWindStopper,
           BlowHornWindPushed, NotNeighborTarget, FrimbleTarget, PusherStopper, PusherPushed, RecipeTarget,
           MustBeSwitchedToMatch);

/// The tags of one kind, shared by all its tiles.
struct TilesInteractionInfo {
    static void Describe(TypeBuilder<TilesInteractionInfo>& builder);

    bool ContainsTag(TilesInteractionTag tag) const;
    /// Changes the whole kind, for as long as the game runs.
    void SetTag(TilesInteractionTag tag, bool isSet);

    TileSpawnType type = TileSpawnType::NormalTile;
    std::vector<TilesInteractionTag> tags;
};

/// Holds the table of tags, which is a template of this name, across scenes.
class TilesInteractionSystem : public Component {
public:
    static void Describe(TypeBuilder<TilesInteractionSystem>& type);
    static TilesInteractionSystem& Instance();

    /// A fresh record without tags for a kind that the table leaves out.
    std::shared_ptr<TilesInteractionInfo> GetInteractionInfo(TileSpawnType kind) const;

private:
    void OnWake() override;

    static inline Ref<TilesInteractionSystem> instance;

    std::vector<TilesInteractionInfo> interactionTypes;
    std::map<TileSpawnType, std::shared_ptr<TilesInteractionInfo>> interactionDictionary;
};
