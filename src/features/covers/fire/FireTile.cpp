/*
 * Treats every hit as fuel: PreDestroy and TileDestroy both add one to the heat through SetHP
 * instead of removing the tile. SetHP decides whether the fire grows, bursts or cools. Growing to
 * maxHP raises OnFireMax once, and feeding a full fire starts BurnTiles, which plays the flames,
 * destroys the tiles in reach and then strips the cells themselves. A pending win stops the bursts
 * but not the growing.
 */
#include "features/covers/fire/FireTile.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(FireTile, BlockerTile);

namespace {

const GrammarEntry fireCode{TileCodeRow{.code = 19, .kind = TileSpawnType::FireTile, .isColorless = true}};
const SoundRow fireIsHit{FireTile::OnFireHit, GameConstants::SonvardEvents::Blocker10Tile1Sfx};
const SoundRow fireBursts{FireTile::OnFireBurst, GameConstants::SonvardEvents::Blocker10Tile2Sfx};

// Tested when the list is made and again before each tile is destroyed, as the state can change in
// between.
bool IsValidTileToBurn(const Ref<NormalTile>& tile) { return tile && tile->isDestructible && !tile->IsDestroying(); }

}  // namespace

void FireTile::Describe(TypeBuilder<FireTile>& type) {
    type.Field("maxHP", &FireTile::maxHP)
        .Field("tileFireFrag", &FireTile::tileFireFrag)
        .Field("waitTimeBeforeUnlockingBoardAfterBurningTiles",
               &FireTile::waitTimeBeforeUnlockingBoardAfterBurningTiles);
}

void FireTile::OnWake() {
    BlockerTile::OnWake();
    animator = GetComponent<Animator>();
}

void FireTile::InitComponent() {
    BlockerTile::InitComponent();
    if (const Ref<SceneObject> wood = Object().FindChild("Model/Wood")) {
        // Without the wood object the material stays unset, and DecreaseFire skips its reset.
        woodMaterial = wood->GetComponent<Renderer>()->OwnMaterial();
    }
}

void FireTile::InitAfterAttachedToBoard() {
    BlockerTile::InitAfterAttachedToBoard();
    Match3BoardGameLogic::Instance()->OnWinPending.OnEventRaised.Subscribe(this, &FireTile::HandleGameEnd);
}

bool FireTile::PreDestroy() {
    SetHP(currentHP + 1);
    return false;
}

// With maxHP 3, the first three feedings raise the heat to 3 and the fourth bursts, leaving it at
// 3. Fullness is tested by equality, which relies on the heat landing exactly on maxHP, as it does
// in steps of one.
void FireTile::SetHP(int value) {
    if (value > currentHP && currentHP < maxHP) {
        IncreaseFire(value);
        Sound::Post(GameConstants::SonvardEvents::FireTile1);
    } else if (value > currentHP && currentHP == maxHP && isActive && !isBurning) {
        RaiseWithSound(OnFireBurst, GameConstants::SonvardEvents::FireplaceBurst);
        StartRoutine(BurnTiles());
    } else if (value < currentHP && currentHP > 0 && !alreadySentEvent) {
        DecreaseFire(value);
    }
}

void FireTile::IncreaseFire(int newHp) {
    currentHP = newHp;
    animator->SetInteger("hp", currentHP);
    // The flag changes only once the heat is full, because the exchange is not evaluated before.
    // From then on SetHP refuses to cool the fire, so it stays full.
    if (currentHP == maxHP && !std::exchange(alreadySentEvent, true))
        RaiseWithSound(OnFireMax, GameConstants::SonvardEvents::FireplaceShootup);
}

void FireTile::DecreaseFire(int newHp) {
    currentHP = newHp;
    if (currentHP == 0 && woodMaterial) {
        woodMaterial->SetFloat("_Alpha", 1);
        woodMaterial->SetTextureOffset(Material::mainTexture, {0, 0});
    }
    animator->SetInteger("hp", currentHP);
}

void FireTile::RaiseWithSound(Event<FireTile&>& event, std::string_view sound) {
    // Without a handler the sound is left out too.
    if (!event.HasHandlers()) return;
    event.Raise(*this);
    Sound::Post(sound);
}

Routine FireTile::BurnTiles() {
    isBurning = true;
    // Clears the flag however the routine ends; until then, further feeding starts no second
    // burst. The hold below is released first, since locals are destroyed in reverse order.
    const ScopeExit endBurning([this] { isBurning = false; });
    const BoardHold hold;
    co_await SendFireFrags();

    RenewNeighborSubscription();
    // The tiles are gathered after the flames have played, so the burst takes what lies there by
    // then.
    for (const Ref<NormalTile>& tile : TilesToBurn()) {
        // An earlier one may have taken it along.
        if (IsValidTileToBurn(tile) && tile->IsInPlace()) tile->Destroy();
    }
    BurnEmptyFrostPieces();
    co_await Seconds{waitTimeBeforeUnlockingBoardAfterBurningTiles};
}

Routine FireTile::SendFireFrags() {
    const Ref<SceneObject> flames = Instantiate(tileFireFrag, tileModelTransform);
    flames->SetLocalPosition({0, 0, -3});
    // The prefab needs a ClipPlayer on itself or below, as its clip sets the length of the wait.
    co_await Seconds{flames->GetComponentInChildren<ClipPlayer>()->Length()};
    flames->Destroy();
}

CellList FireTile::CellsInReach() const {
    using enum LinkType;
    CellList cells;
    // Nothing below the hearth is reached. Links without a cell, as at the edge, are left out.
    for (const LinkType link : {Top, TopRight, Right, Left, TopLeft}) {
        if (const Ref<Match3BoardPiece>& cell = BoardPiece()->GetNeighbor(link)) cells.push_back(cell);
    }
    return cells;
}

TileList FireTile::TilesToBurn() const {
    TileList tiles;
    for (const Ref<Match3BoardPiece>& cell : CellsInReach()) {
        if (IsValidTileToBurn(cell->Tile())) tiles.push_back(cell->Tile());
    }
    return tiles;
}

void FireTile::BurnEmptyFrostPieces() const {
    for (const Ref<Match3BoardPiece>& cell : CellsInReach()) {
        // Runs after the tiles were destroyed. A cell that still holds a tile keeps its layer, but
        // every cell in reach is asked to drop its cover.
        if (!cell->HasTile()) cell->LoseLayer();
        cell->RemoveCover();
    }
}
