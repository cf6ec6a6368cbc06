/*
 * Turns hits on a geyser into pressure and, at full pressure, into an eruption that destroys tiles
 * up its column. A matched neighbour and a direct destroy both go through SetHP, which changes
 * currentHP at once and starts a ChangeGeyserState routine to show the step. Those routines wait
 * for one another through virtualHP, changingStates and isBursting, so the look can lag behind the
 * count. The last step starts BurnTiles, which sweeps the column and then sets the pressure back
 * to 0 for the next cycle.
 */
#include "features/covers/geysers/GeyserTile.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(GeyserTile, NormalTile);

namespace {

const SoundRow geyserBurstSound{GeyserTile::OnGlobalGeyserBurst, PooledSound{.id = "geyser_trigger_sfx"}};

}  // namespace

void GeyserTile::ParticleSystemCustomData::Describe(TypeBuilder<ParticleSystemCustomData>& type) {
    type.Field("lifetime", &ParticleSystemCustomData::lifetime)
        .Field("speed", &ParticleSystemCustomData::speed)
        .Field("gravityMult", &ParticleSystemCustomData::gravityMult)
        .Field("delay", &ParticleSystemCustomData::delay)
        .Field("startSizeMin", &ParticleSystemCustomData::startSizeMin)
        .Field("startSizeMax", &ParticleSystemCustomData::startSizeMax);
}

void GeyserTile::Describe(TypeBuilder<GeyserTile>& type) {
    type.Field("idle1SteamParticles", &GeyserTile::idle1SteamParticles)
        .Field("idle2SteamParticles", &GeyserTile::idle2SteamParticles)
        .Field("steamBurstParticles", &GeyserTile::steamBurstParticles)
        .Field("waterBurstParticles", &GeyserTile::waterBurstParticles)
        .Field("customParticleSteam", &GeyserTile::customParticleSteam)
        .Field("customParticleWater", &GeyserTile::customParticleWater)
        .Field("pressureMaterials", &GeyserTile::pressureMaterials)
        .Field("maxHP", &GeyserTile::maxHP)
        .Field("buildUpSeconds", &GeyserTile::buildUpSeconds)
        .Field("eruptionSeconds", &GeyserTile::eruptionSeconds);
}

void GeyserTile::OnWake() {
    NormalTile::OnWake();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    // The listener stays off at first; RenewNeighborSubscription switches it on once the geyser is
    // attached to the board.
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &GeyserTile::HandleOnNeighborDestroy);
}

void GeyserTile::InitComponent() {
    NormalTile::InitComponent();
    virtualHP = 0;
}

void GeyserTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    UpdateParticleSystems();
    RenewNeighborSubscription();
}

void GeyserTile::SetHP(int value) {
    // currentHP stays at 3 until BurnTiles calls SetHP(0), so with maxHP 3 a hit during the
    // eruption asks for 4 and starts no routine.
    if (value > maxHP) return;
    currentHP = value;
    StartRoutine(ChangeGeyserState(value));
}

// Returns false each time: the hit becomes one step of pressure instead of a removal.
bool GeyserTile::PreDestroy() {
    SetHP(currentHP + 1);
    return false;
}

void GeyserTile::TileDestroy(bool /*useEffect*/) {
    Log::Warning("[GeyserTile] tile destroy");
    // The base version is not called, so a direct destroy also leaves the geyser in its cell.
    SetHP(currentHP + 1);
}

void GeyserTile::HandleOnNeighborDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*sender*/,
                                         NormalTile& neighbor) {
    // A neighbour destroyed by anything other than a match adds no pressure.
    if (neighbor.IsMatched()) SetHP(currentHP + 1);
}

void GeyserTile::RenewNeighborSubscription() {
    if (IsMoving()) return;
    // Switched off first, so that a renewal replaces the old subscription rather than adding to
    // it.
    ClearNeighborSubscription();
    neighbours->ListenNeighborMatches(true);
}

void GeyserTile::ClearNeighborSubscription() { neighbours->ListenNeighborMatches(false); }

// Two quick hits start the routines for 1 and 2 almost together; the second checks every frame
// until virtualHP is 1, which comes when step 1 has finished. Step 0 waits for virtualHP to be 3,
// a fixed number here, so the cycle relies on maxHP being 3.
Routine GeyserTile::ChangeGeyserState(int index) {
    // Steps are shown strictly one after the other, 0, 1, 2, 3 and 0 again.
    while (changingStates || (index == 0 && virtualHP != 3) || (index > 0 && virtualHP != index - 1) || isBursting) {
        co_await NextFrame{};
    }
    // No await stands between the check above and this line, so just one of several waiting
    // routines gets through at a time.
    changingStates = true;
    switch (index) {
        case 0:
            if (waterBurstParticles) waterBurstParticles->Stop();
            if (steamBurstParticles) steamBurstParticles->Stop();
            break;
        case 1:
            if (idle1SteamParticles) idle1SteamParticles->Play();
            break;
        case 2:
            if (idle2SteamParticles) idle2SteamParticles->Play();
            // Both steams run together for this long before the weaker step's steam stops.
            co_await Seconds{buildUpSeconds};
            if (idle1SteamParticles) idle1SteamParticles->Stop();
            break;
        default: {
            isBursting = true;
            if (idle2SteamParticles) idle2SteamParticles->Stop();
            if (waterBurstParticles) waterBurstParticles->Play();
            if (steamBurstParticles) steamBurstParticles->Play();
            RaiseOnGlobalGeyserBurst();
            // Runs beside this routine and keeps its own time, while this one waits for the steam
            // to end.
            StartRoutine(BurnTiles());
            const ParticleSystemCustomData* tuning = RowData(customParticleSteam);
            // The row's lifetime comes first, then the longest one that the steam system has, then
            // 0 when there is no system. With a row value of 1.5 and the default eruptionSeconds,
            // SetHP(0) comes after about 1.4 seconds and its routine still waits the last 0.1 for
            // isBursting to clear.
            const float lifetime = tuning && tuning->lifetime > -1 ? tuning->lifetime
                                   : steamBurstParticles           ? steamBurstParticles->startLifetime.max
                                                                   : 0.f;
            co_await Seconds{lifetime};
            isBursting = false;
            break;
        }
    }
    changingStates = false;
    // Changed last, because the routine for the next step waits for exactly this value.
    virtualHP = index;
    // A step beyond the end of the list keeps the material of the step before.
    if (index < std::ssize(pressureMaterials) && tileModelRenderer)
        tileModelRenderer->SetMaterial(pressureMaterials[index]);
}

Routine GeyserTile::BurnTiles() {
    const BoardHold hold;  // the turn does not end while the column erupts, even if the level ends meanwhile
    co_await Seconds{eruptionSeconds};

    RenewNeighborSubscription();
    // The loop runs over a returned copy, so a change to the tilesToDestroy member does not
    // disturb it. Each tile is checked again because destroying one may have destroyed or removed
    // another further up.
    for (const Ref<NormalTile>& tile : TilesToDestroy()) {
        if (!IsValidTileToDestroy(tile) || !tile->BoardPiece() || !tile->BoardPiece()->Tile()) continue;
        if (tile->BoardPiece()->Tile()->IsDestroying()) continue;
        // A wave tile stops aiming and is set off along the column before it is destroyed like the
        // others.
        if (SweptTile* wave = AnswersOf<SweptTile>(tile, TileSpawnType::WaveTile)) {
            dynamic_cast<AimingTile&>(*tile).StopAimingAtBlockers();
            wave->SetOffAcross(static_cast<int>(LineDirection::Vertical), {0, 0});
        }
        tile->Destroy();
    }
    DestroyEmptyFrostPieces();
    tilesToDestroy.clear();
    // A second wait of the same length: at 0.7 the pressure returns to 0 about 1.4 seconds after
    // the burst began, and from then on hits count again.
    co_await Seconds{eruptionSeconds};
    SetHP(0);
}

bool GeyserTile::IsValidTileToDestroy(const Ref<NormalTile>& tile) {
    return tile && tile->isDestructible && !tile->IsDestroying();
}

std::vector<Ref<NormalTile>> GeyserTile::TilesToDestroy() {
    tilesToDestroy.clear();
    // The walk starts in the geyser's own cell, where the test against this leaves it out, and
    // passes over empty cells until there is no cell above.
    for (Ref<Match3BoardPiece> cell = BoardPiece(); cell; cell = cell->Top()) {
        if (const Ref<NormalTile> tile = cell->Tile(); tile != this && IsValidTileToDestroy(tile)) {
            tilesToDestroy.push_back(tile);
        }
    }
    return tilesToDestroy;
}

// Frost on an empty cell and whatever covers a cell up the column.
void GeyserTile::DestroyEmptyFrostPieces() {
    // Starts one cell up, so the geyser's own cell keeps its cover.
    for (Ref<Match3BoardPiece> cell = BoardPiece()->Top(); cell; cell = cell->Top()) {
        if (const Ref<LayeredBoardPiece> frost = cell.As<LayeredBoardPiece>(); frost && !frost->Tile()) {
            frost->SetNumLayers(frost->NumLayers() - 1);
        }
        cell->RemoveCover();
    }
}

const GeyserTile::ParticleSystemCustomData* GeyserTile::RowData(
    const std::vector<ParticleSystemCustomData>& table) const {
    const int row = BoardPiece() ? BoardPiece()->BoardPosition().row : 0;
    // Row 1 reads entry 0 and row 5 reads entry 4. Row 0, or no cell at all, is raised to entry 0
    // as well, and an empty table gives null.
    const int index = std::max(row - 1, 0);
    return index < std::ssize(table) ? &table[index] : nullptr;
}

void GeyserTile::UpdateParticleSystems() {
    // In row 0 there is no column above to tune, and RowData would hand back the entry meant for
    // row 1.
    if (!BoardPiece() || BoardPiece()->BoardPosition().row == 0) return;
    const ParticleSystemCustomData* water = RowData(customParticleWater);
    const ParticleSystemCustomData* steam = RowData(customParticleSteam);
    // Both entries are needed: if one table is too short, neither column is tuned, so water and
    // steam do not get out of step.
    if (!water || !steam) {
        // The columns keep their own look rather than read past the tables.
        Log::Warning("[GeyserTile] no tuning for row {} of {}", BoardPiece()->BoardPosition().row, Object().Name());
        return;
    }
    if (waterBurstParticles) UpdateParticleSystemData(*waterBurstParticles, *water);
    if (steamBurstParticles) UpdateParticleSystemData(*steamBurstParticles, *steam);
}

void GeyserTile::UpdateParticleSystemData(ParticleSystem& system, const ParticleSystemCustomData& customData) {
    if (customData.lifetime != -1) system.startLifetime = customData.lifetime;
    if (customData.speed != -1) system.startSpeed = customData.speed;
    // The size is drawn once per call, not per particle, and the maximum alone decides whether it
    // applies, so a row that sets it needs a minimum too.
    if (customData.startSizeMax > -1)
        system.startSize = Random::Range(customData.startSizeMin, customData.startSizeMax);
    if (customData.delay > -1) system.startDelay = customData.delay;
}
