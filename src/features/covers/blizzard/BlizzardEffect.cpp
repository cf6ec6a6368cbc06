/*
 * Lets a blizzard blow after a set number of moves, which adds frost layers to the board and locks
 * tiles whose cells are full. `CreateFrostSpawnList` first plans all of it, marking pieces and
 * queueing them in `piecesSpawnFrost`; the routine `AddFrosts` then carries the queue out one
 * piece at a time. The board can change between the two, so each piece is tested again when its
 * turn comes. `blowing` is set before the planning and cleared when the routine ends. Apart from
 * this, an idle effect and sound run from the start, stop at the end of the game and resume when
 * an offer is accepted.
 */
#include "features/covers/blizzard/BlizzardEffect.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "features/kit/TileKinds.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(BlizzardEffect, Component);

namespace {

constexpr std::string_view ambientSound = "blizzard_ambient_sfx";
constexpr float ambientVolume = 0.45f;
constexpr Vec3 blizzardBurstOffset{0, 0, -4};
/// A cell planned to this many layers has its tile locked as well.
constexpr int lockedAtPlannedLayers = 4;
constexpr LinkType blizzardSides[] = {LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left};

void CreateBlizzard(BoardBuild& build, const Token& token) {
    BlizzardEffect& blizzard = *QuillaryAssetBundleManager::Instance()
                                    ->InstantiateAsset("BlizzardEffect", Ref<SceneObject>(build.renderer.Object()))
                                    ->GetComponent<BlizzardEffect>();
    // The three numbers of the row, in order: moves between blizzards, frosts for each one, and
    // the most layers a cell can have.
    blizzard.movesToWait = token.Int(0);
    blizzard.numberOfFrostsToAdd = token.Int(1);
    blizzard.maxLayers = token.Int(2);
    // Its gust and snowfall are drawn over the middle of the board.
    const int rows = build.level.NumRows(), columns = build.level.NumColumns();
    // Halfway between the first and last cells: on 9 rows and 7 columns, between (0, 0) and (8,
    // 6), that is cell (4, 3).
    blizzard.Object().SetLocalPosition(
        (Match3BoardRenderer::CellPosition({0, 0}) + Match3BoardRenderer::CellPosition({rows - 1, columns - 1})) /
        2.0f);
}

// The counter is raised before it is compared for equality, so with 0 or less it would start at 1
// and never match.
void CheckBlizzard(const LevelData& /*level*/, const Token& token) {
    if (token.Int(0) < 1) throw LevelFormatError("a blizzard must wait at least one move");
}

const GrammarEntry blizzardRow{ControllerRow{.name = "BlizzardEffect",
                                             .arguments = {Argument::Integer, Argument::Integer, Argument::Integer},
                                             .tiles = {TileSpawnType::LockedTile},
                                             .create = CreateBlizzard,
                                             .validate = CheckBlizzard}};

const SoundRow frostSpawns{BlizzardEffect::OnFrostSpawn, GameConstants::SonvardEvents::Blocker4SpawnSfx};
const SoundRow lockedSpawns{BlizzardEffect::OnLockedSpawn, GameConstants::SonvardEvents::Blocker3SpawnSfx};
const SoundRow blizzardStarts{BlizzardEffect::OnBlizzardStart, [] {}};

template <class Items, class Item>
bool BlizzardContains(const Items& items, const Item* item) {
    return std::ranges::any_of(items, [&](const auto& each) { return each.Get() == item; });
}

}  // namespace

void BlizzardEffect::Describe(TypeBuilder<BlizzardEffect>& type) {
    type.Field("movesToWait", &BlizzardEffect::movesToWait)
        .Field("numberOfFrostsToAdd", &BlizzardEffect::numberOfFrostsToAdd)
        .Field("maxLayers", &BlizzardEffect::maxLayers)
        .Field("delayFrostAdd", &BlizzardEffect::delayFrostAdd)
        .Field("spawnFrostEffect", &BlizzardEffect::spawnFrostEffect)
        .Field("minNumParticles", &BlizzardEffect::minNumParticles)
        .Field("maxNumParticles", &BlizzardEffect::maxNumParticles)
        .Field("blizzardSubtleEffect", &BlizzardEffect::blizzardSubtleEffect);
}

void BlizzardEffect::OnStart() {
    // The gust is optional; without that child `StartEffect` just plays no particles.
    if (const Ref<SceneObject> gust = Object().FindChild("Gust")) blizzardEffect = gust->GetComponent<ParticleSystem>();
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    logic.loseConditions->OnNewMove.Subscribe(this, &BlizzardEffect::HandleOnNewMove);
    for (GameObjectEvent* pending : {&logic.OnLosePending, &logic.OnWinPending}) {
        pending->OnEventRaised.Subscribe(this, &BlizzardEffect::HandleOnEndGamePending);
    }
    BlizzardIdle(true);
}

// The particles and the sound are independent, and either may be missing. Loop and volume are set
// anew each time the sound starts.
void BlizzardEffect::BlizzardIdle(bool activate) {
    if (blizzardSubtleEffect) {
        if (activate) {
            blizzardSubtleEffect->Play();
        } else {
            blizzardSubtleEffect->Stop();
        }
    }
    const Ref<SoundManager> sounds = SoundManager::Instance();
    const Ref<SoundEffectController> ambient = sounds ? sounds->Item(ambientSound) : nullptr;
    if (!ambient) return;
    if (activate) {
        ambient->AudioSrc()->loop = true;
        ambient->AudioSrc()->SetVolume(ambientVolume);
        ambient->Play();
    } else {
        ambient->Stop();
    }
}

void BlizzardEffect::HandleOnNewMove() {
    // With 3 moves to wait, the first two return here, the third blows, and the count starts again
    // from 0.
    if (++currentMoves != movesToWait) return;
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (logic.IsGameOver()) return;
    blowing.emplace();
    logic.TryCheckStableBoard();
    StartEffect();
    currentMoves = 0;
}

void BlizzardEffect::StartEffect() {
    OnBlizzardStart.Raise(*this);
    if (blizzardEffect) blizzardEffect->Play();
    CreateFrostSpawnList();
}

// The candidates and their planned layers are cleared once for each blizzard and not for each
// pass, so later passes build on what earlier ones have planned. Entry i of `numOfLayers` belongs
// to entry i of `possibleFrostSpawn`.
void BlizzardEffect::CreateFrostSpawnList() {
    possibleFrostSpawn.clear();
    numOfLayers.clear();
    for (int pass = 0; pass < numberOfFrostsToAdd; ++pass) {
        if (Match3BoardGameLogic::Instance()->IsGameOver()) continue;
        areFrosts = AllFrostPiecesOnBoard();
        // Frost spreads from existing frost if it can; a random piece is taken when there is none
        // or when no candidate is left.
        if (!areFrosts || !CreateOnBoardPiece(false)) CreateOnBoardPiece(true);
    }
    // Started even when nothing was planned, because the routine is what clears `blowing`.
    StartRoutine(AddFrosts());
}

// Rebuilds both lists, and tells whether any piece has a real layer. Pieces that are merely
// planned to get frost join `frostOnBoard` but do not count for the result, so on a bare board
// every pass of a blizzard picks at random.
bool BlizzardEffect::AllFrostPiecesOnBoard() {
    allfrostPiecesOnBoard.clear();
    frostOnBoard.clear();
    bool anyFrost = false;
    const Ref<SceneObject>& board = Object().Parent();
    if (!board) return false;
    for (const Ref<LayeredBoardPiece>& piece :
         board->GetComponentsInChildren<LayeredBoardPiece>(Search::IncludeInactive)) {
        allfrostPiecesOnBoard.push_back(piece);
        if ((piece->NumLayers() > 0 || piece->willHaveOneFrost) && !BlizzardContains(frostOnBoard, piece.Get())) {
            frostOnBoard.push_back(piece);
        }
        anyFrost = anyFrost || piece->NumLayers() > 0;
    }
    return anyFrost;
}

bool BlizzardEffect::IsCandidate(const LayeredBoardPiece& piece) const {
    return BlizzardContains(possibleFrostSpawn, &piece);
}

bool BlizzardEffect::IsPossibleFrostSpawn(const LayeredBoardPiece* boardPiece) const {
    if (!boardPiece) return false;
    // A full piece is still of use if its tile can be locked.
    if (boardPiece->NumLayers() >= maxLayers && !ValidTile(boardPiece->Tile().Get())) return false;
    // Refusing present candidates keeps the list free of duplicates, though neighbouring seeds
    // offer the same pieces several times.
    return !boardPiece->willHaveLocked && !IsCandidate(*boardPiece);
}

// Tells whether a tile can be turned into a locked one: it must have a colour, be at rest and
// destructible, and be neither locked already nor a bomb or directional tile.
bool BlizzardEffect::ValidTile(const NormalTile* tile) {
    return tile && !IsOfKind(tile, TileSpawnType::LockedTile) && tile->TileColor() != TileColorType::None &&
           !tile->IsMoving() && !tile->IsDestroying() && tile->isDestructible &&
           !dynamic_cast<const DirectionalDestroyTile*>(tile) && !dynamic_cast<const BombTile*>(tile);
}

// Plans one frost or lock and tells whether it managed to. The random way takes any layered piece,
// whatever its layers, and leaves it to `AddFrosts` to pass over unsuitable ones.
bool BlizzardEffect::CreateOnBoardPiece(bool randomSpawn) {
    if (randomSpawn) {
        if (allfrostPiecesOnBoard.empty()) return false;
        LayeredBoardPiece& piece = *Random::Pick(allfrostPiecesOnBoard);
        AddToSpawnList(piece);
        // Makes the piece a seed in the later passes of this blizzard, before it has any layer.
        piece.willHaveOneFrost = true;
        return true;
    }
    if (frostOnBoard.empty()) return false;
    for (const Ref<LayeredBoardPiece>& seed : frostOnBoard) {
        const auto admit = [this](const Ref<LayeredBoardPiece>& piece) {
            if (!IsPossibleFrostSpawn(piece.Get())) return;
            possibleFrostSpawn.push_back(piece);
            // From here on this number is the plan's own count, which runs ahead of the piece's
            // real layers.
            numOfLayers.push_back(piece->NumLayers());
        };
        admit(seed);
        for (const LinkType side : blizzardSides) admit(seed->GetNeighbor(side).As<LayeredBoardPiece>());
    }
    // Each turn either returns or drops a candidate, so the loop ends. With a maximum of 2, a bare
    // piece picked three times is planned to 1, then 2, and the third time has its tile locked, if
    // that is possible.
    while (!possibleFrostSpawn.empty()) {
        const int index = Random::Range(0, static_cast<int>(possibleFrostSpawn.size()));
        LayeredBoardPiece& piece = *possibleFrostSpawn[index];
        int& planned = numOfLayers[index];
        // Erases from both lists at the same index to keep them paired. `planned` points into one
        // of them and must not be used after this; `piece` refers to the object itself and stays
        // good.
        const auto drop = [&] {
            possibleFrostSpawn.erase(possibleFrostSpawn.begin() + index);
            numOfLayers.erase(numOfLayers.begin() + index);
        };
        if (planned > maxLayers) {
            drop();
        } else if (planned == maxLayers) {
            // Worked out before the drop, and kept to tell afterwards whether this pass has found
            // its piece. If not, another candidate is tried.
            const bool locks = ValidTile(piece.Tile().Get());
            if (locks) {
                AddToSpawnList(piece);
                piece.willHaveLocked = true;
            }
            drop();
            if (locks) return true;
        } else {
            AddToSpawnList(piece);
            ++planned;
            if (planned == lockedAtPlannedLayers) piece.willHaveLocked = true;
            if (planned == 1) piece.willHaveOneFrost = true;
            return true;
        }
    }
    return false;
}

// Keeps the queue sorted by column from the highest down, and within a column by row from the
// lowest up. Added as (row 2, column 5), (1, 3), (0, 5), the pieces end as (0, 5), (2, 5), (1, 3).
// A piece queued twice stands next to itself and gets two turns.
void BlizzardEffect::AddToSpawnList(LayeredBoardPiece& piece) {
    const BoardCoord place = piece.BoardPosition();
    const auto later = std::ranges::find_if(piecesSpawnFrost, [&](const Ref<LayeredBoardPiece>& planned) {
        const BoardCoord other = planned->BoardPosition();
        return other.col < place.col || (other.col == place.col && other.row > place.row);
    });
    piecesSpawnFrost.insert(later, Ref<LayeredBoardPiece>(piece));
}

// The test at the time of laying. Below the maximum a piece needs no tile, since it gets a layer;
// a full one needs a tile that can be locked.
bool BlizzardEffect::ValidBoardPiece(const LayeredBoardPiece* frost) const {
    if (!frost) return false;
    if (frost->NumLayers() < maxLayers) return true;
    const Ref<NormalTile> tile = frost->Tile();
    return tile && !IsOfKind(tile, TileSpawnType::LockedTile) && tile->TileColor() != TileColorType::None &&
           !tile->IsMoving() && !tile->IsDestroying() && tile->isDestructible;
}

Routine BlizzardEffect::AddFrosts() {
    const Ref<SceneObject> burst = spawnFrostEffect ? Instantiate(spawnFrostEffect) : nullptr;
    // One burst serves all pieces and must outlast the waits: 5 pieces at 0.1 seconds each give
    // 0.5, plus 2 for the last particles.
    if (burst) burst->DestroyAfter(delayFrostAdd * static_cast<float>(piecesSpawnFrost.size()) + 2);
    // A copy, so that a change to the member during the waits cannot upset the loop.
    const std::vector<Ref<LayeredBoardPiece>> planned = piecesSpawnFrost;
    for (const Ref<LayeredBoardPiece>& piece : planned) {
        co_await Seconds{delayFrostAdd};
        if (!ValidBoardPiece(piece.Get())) continue;
        if (piece->NumLayers() < maxLayers) {
            if (burst) {
                burst->SetPosition(piece->WorldPosition() + blizzardBurstOffset);
                burst->GetComponent<ParticleSystem>()->Emit(Random::Range(minNumParticles, maxNumParticles));
            }
            OnFrostSpawn.Raise(*this);
            // Raises the real count by one, so a piece queued twice gains two layers, or one layer
            // and then a locked tile if the first fills it.
            piece->SetNumLayers(piece->NumLayers() + 1);
            piece->willHaveOneFrost = false;
        } else if (NormalTile* tile = piece->Tile().Get();
                   piece->NumLayers() == maxLayers && !IsOfKind(tile, TileSpawnType::LockedTile)) {
            // The tile is not null here, because `ValidBoardPiece` lets a full piece through only
            // with one. Its colour is read before the replacement and passed on to the locked
            // tile.
            const TileColorType color = tile->TileColor();
            if (color == TileColorType::None) continue;
            OnLockedSpawn.Raise(*this);
            Match3BoardRenderer::Instance()->ReplaceTile(*tile, TileType(TileSpawnType::LockedTile), color);
            piece->willHaveLocked = false;
        }
    }
    piecesSpawnFrost.clear();
    blowing.reset();
}

void BlizzardEffect::HandleOnEndGamePending() {
    // Removed before it is added, so that repeated pending events leave a single subscription.
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &BlizzardEffect::DeactivateBlizzardIdle);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &BlizzardEffect::DeactivateBlizzardIdle);
}

// Runs once, at the first stable board after the end of the game came up, so the idle effect lasts
// while the board is still settling. It starts listening for an accepted offer and then removes
// itself.
void BlizzardEffect::DeactivateBlizzardIdle() {
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &BlizzardEffect::HandleOnAcceptOffer);
    BlizzardIdle(false);
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &BlizzardEffect::DeactivateBlizzardIdle);
}

void BlizzardEffect::HandleOnAcceptOffer() {
    BlizzardIdle(true);
    // Taken off again, since the next `DeactivateBlizzardIdle` subscribes anew.
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &BlizzardEffect::HandleOnAcceptOffer);
}
