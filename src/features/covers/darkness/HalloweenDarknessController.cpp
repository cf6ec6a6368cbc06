/*
 * Lays one overlay mesh over each cell and fades it by rewriting the alpha of its vertices.
 * OnStart reads the board size, gives the board its test for covered cells and creates the
 * overlays; the first game start then hands them out to the cells. From then on EnableDarkness and
 * DisableDarkness run one fade at a time per cell, guarded by changingAlpha. All per-cell lists
 * share the index from IndexOf. Tiles that change cell or finish falling have their reshuffle flag
 * set again from the cell they are on.
 */
#include "features/covers/darkness/HalloweenDarknessController.h"

#include "board/grid/BoardData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "features/covers/darkness/LightTile.h"
#include "features/kit/BoardArea.h"

REGISTER_TYPE(HalloweenDarknessController, Component);

namespace {

constexpr float fadeSeconds = 0.3f;
constexpr int fadeSteps = 20;

void CreateHalloweenDarknessController(BoardBuild& build, const Token& /*token*/) {
    const Ref<SceneObject> object =
        QuillaryAssetBundleManager::Instance()->InstantiateAsset("HalloweenDarkness", Ref(&build.renderer.Object()));
    // A missing template or controller is only logged, so the level still loads, without darkness.
    if (!object || !object->GetComponent<HalloweenDarknessController>()) {
        Log::Error("[HalloweenDarknessController] the template HalloweenDarkness has no controller");
    }
}

// The overlays and the lanterns' reach are laid out for the classic board at most.
const GrammarEntry darknessRow{
    ControllerRow{.name = "HalloweenDarknessController",
                  .tiles = {TileSpawnType::LightTile},
                  .create = CreateHalloweenDarknessController,
                  .largestBoard = {.columns = BoardArea::classicSide, .rows = BoardArea::classicSide}}};

}  // namespace

void HalloweenDarknessController::Describe(TypeBuilder<HalloweenDarknessController>& type) {
    type.Field("darknessTemplate", &HalloweenDarknessController::darknessTemplate);
}

void HalloweenDarknessController::OnWake() {
    instance = Ref(this);
    // These handlers can fire before the overlays are handed out; the two for tiles then return
    // early because darknessCreated is still false.
    Match3Tile::OnGlobalTileFinishedGravity.Subscribe(this,
                                                      &HalloweenDarknessController::HandleOnGlobalTileFinishedGravity);
    AbstractTile::OnGlobalBoardPieceChanged.Subscribe(this,
                                                      &HalloweenDarknessController::HandleOnGlobalBoardPieceChanged);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &HalloweenDarknessController::HandleOnStartGame);
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(
        this, &HalloweenDarknessController::HandleOnBoardShuffleFinished);
}

void HalloweenDarknessController::OnStart() {
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!renderer) return;
    maxRow = renderer->Board().NumRows();
    maxCol = renderer->Board().NumColumns();
    // The board keeps this callback, so it holds a Ref that it tests on each call instead of a
    // bare pointer. Once the controller is gone, it answers that no cell is covered.
    const Ref<HalloweenDarknessController> self(this);
    renderer->Board().isPieceCovered = [self](BoardCoord place) {
        return self && self->PieceIsCovered(place.row, place.col);
    };
    if (!darknessTemplate) return;
    darknessInstance = Instantiate(darknessTemplate, Ref(&renderer->Object()));
    darknessInstance->SetLocalPosition({-0.46f, -7.51f, -15});
    darknessInstance->SetLocalRotation(FromEuler({0, 180, 0}));
    darknessInstance->SetLocalScale(Vec3{1});
}

void HalloweenDarknessController::OnDestroy() {
    Match3Tile::OnGlobalTileFinishedGravity.UnsubscribeAll(this);
    AbstractTile::OnGlobalBoardPieceChanged.UnsubscribeAll(this);
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    BoardShuffleController::OnBoardShuffleFinished.UnsubscribeAll(this);
    // Another controller may have put itself here in its own OnWake; only the one still registered
    // clears the entry.
    if (instance.Get() == this) instance = nullptr;
}

int HalloweenDarknessController::IndexOf(int row, int col) const {
    // The column needs its own test: on a board 8 wide, column 8 of row 0 would otherwise pass as
    // index 8, which is row 1, column 0.
    if (row < 0 || col < 0 || row >= maxRow || col >= maxCol) return -1;
    // Row by row: row 2, column 3 on a board 8 wide is 3 + 2 * 8 = 19. Until CreateDarkness has
    // filled the lists the result is -1, which makes the public calls do nothing.
    const int index = col + row * maxCol;
    return index < std::ssize(darknesssObjects) ? index : -1;
}

bool HalloweenDarknessController::PieceIsCovered(int row, int col) const {
    const int index = IndexOf(row, col);
    // The flag changes when a fade begins, not when it ends: a cell counts as covered from the
    // first step into the dark and as free from the first step out of it.
    return index >= 0 && darknesssObjects[index] && darknessActive[index];
}

bool HalloweenDarknessController::IsFading(int row, int col) const {
    const int index = IndexOf(row, col);
    return index >= 0 && changingAlpha[index];
}

void HalloweenDarknessController::HandleOnStartGame() {
    // Only the first start matters, since the overlays are handed out once.
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    CreateDarkness();
}

void HalloweenDarknessController::CreateDarkness() {
    // If there is no overlay instance, darknessCreated stays false and the tile handlers stay idle
    // as well.
    if (darknessCreated || !darknessInstance) return;
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!renderer) return;
    darknessCreated = true;
    // Inactive overlays are included because their position in this list decides which cell each
    // one gets.
    darknessObjectsRenderers = darknessInstance->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    const int cells = maxRow * maxCol;
    if (std::ssize(darknessObjectsRenderers) < cells) {
        Log::Error("[HalloweenDarknessController] {} overlays for a board of {} cells: the rest stay clear",
                   darknessObjectsRenderers.size(), cells);
    }
    darknesssObjects.assign(cells, nullptr);
    darknessMeshes.assign(cells, nullptr);
    darknessVertexColors.assign(cells, {});
    changingAlpha.assign(cells, false);
    darknessActive.assign(cells, false);
    lightTiles.clear();
    for (int row = 0; row < maxRow; ++row) {
        for (int col = 0; col < maxCol; ++col) {
            const int index = col + row * maxCol;
            Match3BoardPiece& piece = renderer->Board().At({row, col});
            // Lanterns are gathered before the overlay test, so one on a cell without an overlay
            // is still listed.
            if (const Ref<LightTile> lantern = piece.Tile().As<LightTile>()) lightTiles.push_back(lantern);
            if (index >= std::ssize(darknessObjectsRenderers)) continue;
            MeshRenderer& overlay = *darknessObjectsRenderers[index];
            // Under the cell's own object the overlay follows the cell; its local position, set
            // next, puts it 1.5 away along z.
            overlay.Object().SetParent(Ref(&piece.Object()), Keep::LocalPose);
            overlay.Object().SetLocalPosition({0, 0, -1.5f});
            overlay.Object().SetLocalRotation(Quat{1, 0, 0, 0});
            darknesssObjects[index] = Ref(&overlay.Object());
            darknessMeshes[index] = overlay.OwnMesh();
            darknessVertexColors[index] = darknessMeshes[index]->Colors();
            overlay.Object().SetLayer(Layers::Named("BoardTile"));
        }
    }
    // The full alpha values are taken from the first cell and used for all, so the overlays must
    // share one vertex layout. This has to come before the loop below, which sets those alphas to
    // 0.
    defaultAlpha.clear();
    if (!darknessVertexColors.empty()) {
        for (const Color& color : darknessVertexColors.front()) defaultAlpha.push_back(color.a);
    }
    // Every overlay starts clear, so that the first dark fades in.
    for (int index = 0; index < cells; ++index) {
        if (!darknessMeshes[index]) continue;
        for (Color& color : darknessVertexColors[index]) color.a = 0;
        darknessMeshes[index]->SetColors(darknessVertexColors[index]);
        darknesssObjects[index]->SetActive(false);
    }
    // Comes last, when the lists have their full size and the overlays are clear. Lanterns that
    // are always lit begin with maxTurnsLit turns, all others with none.
    for (const Ref<LightTile>& lantern : lightTiles) {
        lantern->SetTurnsLeftLit(lantern->alwaysLit ? lantern->maxTurnsLit : 0);
    }
}

void HalloweenDarknessController::EnableDarkness(int row, int col) {
    // The index is checked here, so the routine can use it without a test of its own. It stays
    // valid because the lists are sized only once.
    if (IndexOf(row, col) >= 0) StartRoutine(EnableDarknessCoroutine(row, col));
}

void HalloweenDarknessController::DisableDarkness(int row, int col) {
    if (IndexOf(row, col) >= 0) StartRoutine(DisableDarknessCoroutine(row, col));
}

Routine HalloweenDarknessController::EnableDarknessCoroutine(int row, int col) {
    const int index = IndexOf(row, col);
    while (changingAlpha[index]) co_await NextFrame{};
    // Claims the cell before the next wait. A call to light it that comes during this fade waits
    // in its own loop until the flag drops, then fades from the finished state.
    changingAlpha[index] = true;
    if (darknesssObjects[index]) darknesssObjects[index]->SetActive(true);
    // Set before the tile is marked and the fade begins, so that tiles arriving in mid-fade are
    // already treated as covered.
    darknessActive[index] = true;
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (renderer) {
        if (const Ref<NormalTile> tile = renderer->Board().At({row, col}).Tile()) SetIgnoredByReshuffle(*tile, true);
    }
    StartRoutine(StartTweenAlphaOn(darknessMeshes[index], index, true, fadeSeconds));
    // Holds the cell a little longer than the nominal 0.3 seconds of the fade. A cell without a
    // mesh waits just as long, though its fade ends at once.
    co_await Seconds{0.32f};
    changingAlpha[index] = false;
}

Routine HalloweenDarknessController::DisableDarknessCoroutine(int row, int col) {
    const int index = IndexOf(row, col);
    while (changingAlpha[index]) co_await NextFrame{};
    changingAlpha[index] = true;
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (renderer) {
        if (const Ref<NormalTile> tile = renderer->Board().At({row, col}).Tile()) {
            tile->isUserMoveable = tile->defaultIsUserMoveable;
            SetIgnoredByReshuffle(*tile, false);
        }
    }
    // The cell counts as free as soon as the fade-out begins, while its overlay is still visible.
    darknessActive[index] = false;
    StartRoutine(StartTweenAlphaOn(darknessMeshes[index], index, false, fadeSeconds));
    co_await Seconds{0.32f};
    changingAlpha[index] = false;
    // The overlay is switched off only after the wait; doing it earlier would cut the fade short.
    if (darknesssObjects[index] && !darknessActive[index]) darknesssObjects[index]->SetActive(false);
}

Routine HalloweenDarknessController::StartTweenAlphaOn(AssetRef<Mesh> darknessMesh, int index, bool enableDarkness,
                                                       float duration) {
    // Each step is 0.05 of the full alpha. For a vertex with full alpha 0.8, step 5 gives 0.2 on
    // the way in and 0.8 * 0.75 = 0.6 on the way out.
    constexpr float step = 1.0f / fadeSteps;
    for (int k = 1; k <= fadeSteps; ++k) {
        // Tested at every step, since the mesh can go away during the waits between them.
        if (!darknessMesh) co_return;
        std::vector<Color>& colors = darknessVertexColors[index];
        for (size_t vertex = 0; vertex < colors.size() && vertex < defaultAlpha.size(); ++vertex) {
            // Vertices already at their goal are left alone, so darkening a dark cell or clearing
            // a clear one causes no flicker.
            if (enableDarkness && colors[vertex].a != defaultAlpha[vertex]) {
                colors[vertex].a = k * step * defaultAlpha[vertex];
            } else if (!enableDarkness && colors[vertex].a != 0) {
                colors[vertex].a = defaultAlpha[vertex] * (1 - k * step);
            }
        }
        darknessMesh->SetColors(colors);
        // With a duration of 0.3 seconds this is 0.015 seconds per step.
        co_await Seconds{duration * step};
    }
}

void HalloweenDarknessController::SetIgnoredByReshuffle(NormalTile& tile, bool isDark) {
    // Drops entries whose tile no longer exists, which keeps the list from growing as tiles are
    // cleared.
    std::erase_if(ownReshuffleChoices, [](const auto& entry) { return !entry.first; });
    auto own = std::ranges::find_if(ownReshuffleChoices, [&](const auto& entry) { return entry.first == &tile; });
    if (own == ownReshuffleChoices.end()) {
        // The tile's own choice must be recorded before the flag is first overwritten below, or it
        // would be lost. Later calls find this entry and leave it as it is.
        ownReshuffleChoices.emplace_back(Ref(&tile), tile.isIgnoredByReshufflingSystem);
        own = std::prev(ownReshuffleChoices.end());
    }
    // A tile that chose false gets true in the dark and false again in the light; one that chose
    // true stays out of reshuffles in both.
    tile.isIgnoredByReshufflingSystem = isDark || own->second;
}

void HalloweenDarknessController::SetPieceMovableOutsideDarkness(int row, int col) {
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!renderer || !renderer->Board().Contains({row, col})) return;
    if (const Ref<NormalTile> tile = renderer->Board().At({row, col}).Tile()) tile->isIgnoredByReshufflingSystem = true;
}

void HalloweenDarknessController::HandleOnGlobalBoardPieceChanged(NormalTile& tile) {
    const Ref<Match3BoardPiece> piece = tile.BoardPiece();
    // A tile without a cell has no place to look up, so its flag keeps its last value.
    if (!piece || !darknessCreated) return;
    const BoardCoord place = piece->BoardPosition();
    SetIgnoredByReshuffle(tile, PieceIsCovered(place.row, place.col));
}

void HalloweenDarknessController::HandleOnGlobalTileFinishedGravity(NormalTile& tile, Match3BoardPiece& piece) {
    if (!darknessCreated) return;
    const BoardCoord place = piece.BoardPosition();
    // The cell where the fall ended decides: a tile that drops from a dark cell to a lit one gets
    // its own choice back.
    SetIgnoredByReshuffle(tile, PieceIsCovered(place.row, place.col));
}

void HalloweenDarknessController::HandleOnBoardShuffleFinished() {
    const Ref<Match3BoardRenderer> renderer = Match3BoardRenderer::Instance();
    if (!renderer) return;
    for (const Ref<NormalTile>& tile : renderer->Board().Tiles()) {
        // Only models left at a scale of exactly zero are restored; any other scale is kept.
        if (tile && tile->tileModelTransform && tile->tileModelTransform->LocalScale() == Vec3{0}) {
            tile->tileModelTransform->SetLocalScale(tile->defaultModelLocalScale);
        }
    }
}
