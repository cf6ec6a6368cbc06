/*
 * Runs one snowfall over the board, together with the character that accompanies it.
 * EffectCoroutine takes the hint and board holds and brings the character in; its clip then calls
 * back for the roar, the snow and the end. CoreEffectCoroutine counts the tiles, splits
 * maxSnowPerEffect units into a plan for thickening snow and a plan for new snow, and serves the
 * columns one by one. All per-column lists are indexed by board column and must match the board's
 * width. The holds end with the snow, while isRunning lasts until MarkEffectAsFinished.
 */
#include "features/creatures/grumbolt/GrumboltEffect.h"

#include <algorithm>
#include <numeric>

#include "board/tiles/TilesInteractionSystem.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "features/creatures/grumbolt/GrumboltCameras.h"
#include "features/kit/BoardArea.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(GrumboltEffect, Component);

namespace {

// RefreshTileCounts tests for at most 4 layers and IsValidTarget for fewer than 5, which is the
// same limit; the two must stay in step, or the plan would count snow that cannot be thickened.
constexpr int grumboltMostSnowLayers = 5;
constexpr Vec3 towardsCamera{0, 0, -10};
constexpr std::string_view snowKey = "snow";
constexpr std::string_view normalKey = "normal";

bool IsSnow(const Ref<NormalTile>& tile) { return IsOfKind(tile, TileSpawnType::SnowTile); }

std::string Spread(const std::vector<int>& plan) {
    std::string text;
    for (const int units : plan) text += std::to_string(units) + " ";
    return text;
}

}  // namespace

void GrumboltEffect::Describe(TypeBuilder<GrumboltEffect>& type) {
    type.Field("autoStart", &GrumboltEffect::autoStart)
        .Field("minSnowPerColumn", &GrumboltEffect::minSnowPerColumn)
        .Field("maxSnowPerColumn", &GrumboltEffect::maxSnowPerColumn)
        .Field("maxSnowPerEffect", &GrumboltEffect::maxSnowPerEffect)
        .Field("logicalEffectTime", &GrumboltEffect::logicalEffectTime)
        .Field("snowBiasFactor", &GrumboltEffect::snowBiasFactor)
        .Field("animIntro", &GrumboltEffect::animIntro)
        .Field("animOutro", &GrumboltEffect::animOutro)
        .Field("characterContainer", &GrumboltEffect::characterContainer)
        .Field("characterAnim", &GrumboltEffect::characterAnim)
        .Field("characterEffectPrefab", &GrumboltEffect::characterEffectPrefab)
        .Field("characterEffectDummy", &GrumboltEffect::characterEffectDummy)
        .Field("snowCreationEffectPrefab", &GrumboltEffect::snowCreationEffectPrefab);
}

void GrumboltEffect::OnWake() {
    // A second effect removes itself and leaves the first in place; the check in OnDestroy keeps
    // that removal from clearing the first one's instance.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void GrumboltEffect::OnStart() {
    if (const Ref<GrumboltCameras> cameras = GrumboltCameras::Instance()) {
        if (cameras->characterCamera) cameras->characterCamera->SetActive(true);
        if (cameras->effectCamera) cameras->effectCamera->SetActive(true);
    }
    if (snowCreationEffectPrefab) ParticleSystemManager::Instance()->CacheParticleSystem(snowCreationEffectPrefab);
    CreateColumnLists();
    if (autoStart) StartEffect();
}

void GrumboltEffect::OnDestroy() {
    Release();
    if (instance == this) instance = nullptr;
}

void GrumboltEffect::CreateColumnLists() {
    const auto columns = static_cast<size_t>(BoardArea::Current().NumColumns());
    numSnowsPerColumn.assign(columns, 0);
    newSnowPerColumnList.assign(columns, 0);
    addSnowPerColumnList.assign(columns, 0);
    regularTileList.assign(columns, {});
    prioritizedTileList.assign(columns, {});
}

void GrumboltEffect::Release() {
    boardHold.reset();
    hintHold.reset();
}

Routine GrumboltEffect::EffectCoroutine() {
    // The flag falls only in MarkEffectAsFinished, so with a character the clip has to reach that
    // event before a new run can start.
    if (isRunning) co_return;
    isRunning = true;
    OnEffectStarted.Raise(*this);
    // The holds are members and not locals because, with a character, this coroutine ends long
    // before the snow does; CoreEffectCoroutine gives them back.
    hintHold.emplace();
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    boardHold.emplace();
    BringCharacter();
    // Without a character nothing would start the snow or end the run: both come at once.
    if (animIntro.empty()) {
        co_await CoreEffectCoroutine();
        MarkEffectAsFinished();
    }
}

void GrumboltEffect::BringCharacter() {
    if (animIntro.empty() || !characterContainer) return;
    // Placed before it is switched on, so that it does not first show where it stood last.
    PlaceCharacterBesideBoard();
    characterContainer->SetActive(true);
    if (const Ref<ClipPlayer> clips = characterContainer->GetComponent<ClipPlayer>()) clips->Play(animIntro);
}

// The two cameras share only the screen, so the board's edge goes from the board camera's world to
// a screen position and from there into the character camera's world. With that edge at -4 and a
// picture 6 wide at scale 0.5, halfWidth is 1.5 and x becomes -4 - 0.2 - 1.5 = -5.7. Only x
// changes. If a camera or the picture is missing, the character stays where it is.
void GrumboltEffect::PlaceCharacterBesideBoard() {
    constexpr float frameWidth = 0.3f;  // of the board's rim, in cells
    constexpr float gap = 0.2f;         // in the character's units
    const Ref<GrumboltCameras> cameras = GrumboltCameras::Instance();
    const Ref<Camera> boardCamera = Match3BoardGameLogic::Instance()->gameCamera;
    const Ref<SpriteRenderer> picture = characterAnim ? characterAnim->GetComponent<SpriteRenderer>() : nullptr;
    if (!cameras || !cameras->characterCamera || !boardCamera || !picture) return;

    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    // Stays empty if the board has only border pieces; otherwise it ends as the smallest x of all
    // playing cells, since the leftmost one may lie in any row.
    std::optional<float> left;
    for (int row = 0; row < board.NumRows(); ++row) {
        for (int column = 0; column < board.NumColumns(); ++column) {
            const Match3BoardPiece& piece = board.At({row, column});
            if (!piece.IsBorderPiece())
                left = std::min(left.value_or(piece.Object().Position().x), piece.Object().Position().x);
        }
    }
    if (!left) return;
    const float boardEdge = *left - Match3BoardRenderer::halfHorizTileDistance - frameWidth;
    const float onScreen = boardCamera->WorldToScreen({boardEdge, 0, 0}).x;
    const Camera& own = *cameras->characterCamera->GetComponent<Camera>();
    const float edge = own.ScreenToWorld({onScreen, 0, 0}).x;
    const float halfWidth = picture->size.x / 2 * picture->Object().WorldScale().x;
    Vec3 position = characterContainer->Position();
    position.x = edge - gap - halfWidth;
    characterContainer->SetPosition(position);
}

void GrumboltEffect::DismisCharacter() {
    if (animOutro.empty() || !characterContainer) return;
    // The container stays active so that the outro can be seen; MarkEffectAsFinished hides it.
    if (const Ref<ClipPlayer> clips = characterContainer->GetComponent<ClipPlayer>()) clips->Play(animOutro);
}

void GrumboltEffect::SpawnCharacterEffect() {
    if (!characterEffectPrefab) return;
    const Vec3 at = characterEffectDummy ? characterEffectDummy->Position() : Object().Position();
    characterEffectInstance =
        Instantiate(characterEffectPrefab, Placement{.position = at, .rotation = Quat(glm::radians(Vec3{0, 90, 0}))});
}

void GrumboltEffect::DestroyCharacterEffect() {
    if (characterEffectInstance) characterEffectInstance->Destroy();
}

void GrumboltEffect::StartCharacterRoarAnim() {
    if (characterAnim) characterAnim->Play();
}

void GrumboltEffect::MarkEffectAsFinished() {
    if (characterContainer) characterContainer->SetActive(false);
    isRunning = false;
    OnEffectFinished.Raise(*this);
}

Routine GrumboltEffect::CoreEffectCoroutine() {
    // The lists were sized in OnStart; a board of another width would be indexed out of range, so
    // they are rebuilt first.
    if (numSnowsPerColumn.size() != static_cast<size_t>(BoardArea::Current().NumColumns())) CreateColumnLists();
    RefreshTileCounts();
    RefreshSnowPerColumnList();
    const int columns = static_cast<int>(newSnowPerColumnList.size());
    // Counts the columns with a plan, to share logicalEffectTime among them: 1 second over 4
    // columns gives waits of 0.25 seconds. A column that changed nothing is not waited for. The
    // count cannot be 0 where it divides, since a changed tile needs a planned unit, and leftovers
    // come only from a column that had one.
    int nrOfIterations = 0;
    for (int column = 0; column < columns; ++column) {
        if (newSnowPerColumnList[column] + addSnowPerColumnList[column] != 0) ++nrOfIterations;
    }
    for (int column = columns - 1; column >= 0; --column) {
        // Listed just before the column is served and not once for the board, because tiles may
        // have changed during the waits for the columns before it.
        RefreshTileList(column);
        if (SpawnSnowForColumn(column) != 0) co_await Seconds{logicalEffectTime / static_cast<float>(nrOfIterations)};
    }
    // The run's own holds go first, so that they do not stand in the way of the check that
    // follows.
    Release();
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) logic->TryCheckStableBoard();
}

void GrumboltEffect::RefreshTileCounts() {
    std::ranges::fill(numSnowsPerColumn, 0);
    snowCount = normalCount = 0;
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        const Ref<NormalTile> tile = cell->Tile();
        if (!tile) continue;
        // Snow that is already full is left out, as it offers nothing to thicken.
        if (const TileLayers* snow = AnswersOf<TileLayers>(tile, TileSpawnType::SnowTile);
            snow && snow->NumLayers() <= grumboltMostSnowLayers - 1) {
            const auto column = static_cast<size_t>(cell->BoardPosition().col);
            if (column < numSnowsPerColumn.size()) ++numSnowsPerColumn[column];
            ++snowCount;
        } else if (tile->IsPlain()) {
            ++normalCount;
        }
    }
    // Weights the two counts against each other. With a factor of 7, 4 snow tiles and 20 plain
    // ones become 4 * 7 = 28 and 20 * 3 = 60. The factor has to stay between 0 and 10, or one
    // weight turns negative.
    snowCount *= snowBiasFactor;
    normalCount *= 10 - snowBiasFactor;
}

// Fills both plans for one run. The share of snow in the weighted counts decides how many units
// thicken: 28 of 88 with 10 units gives 3.18, rounded down to 3, and the other 7 become new snow.
// Thickening is dealt unit by unit to random columns that have snow, and new snow in random
// portions to any column.
void GrumboltEffect::RefreshSnowPerColumnList() {
    std::ranges::fill(newSnowPerColumnList, 0);
    std::ranges::fill(addSnowPerColumnList, 0);
    const int columns = static_cast<int>(newSnowPerColumnList.size());

    std::vector<int> open;
    for (int column = 0; column < columns; ++column) {
        if (numSnowsPerColumn[column] > 0) open.push_back(column);
    }
    const int total = snowCount + normalCount;
    // An empty count would divide by zero, so it gives no thickening and leaves all units to new
    // snow.
    const int overlap = total == 0 ? 0
                                   : static_cast<int>(std::floor(static_cast<double>(snowCount) / total *
                                                                 static_cast<double>(maxSnowPerEffect)));
    for (int unit = 0; unit < overlap && !open.empty(); ++unit) {
        const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())));
        const int column = open[index];
        if (++addSnowPerColumnList[column] >= maxSnowPerColumn) open.erase(open.begin() + static_cast<long>(index));
    }

    // Both plans share one cap per column, so thickening units already dealt reduce the room for
    // new snow.
    const auto roomFor = [&](int column) { return maxSnowPerColumn - addSnowPerColumnList[column]; };
    open.resize(static_cast<size_t>(columns));
    std::iota(open.begin(), open.end(), 0);
    int remainder = maxSnowPerEffect - overlap;
    while (remainder != 0 && !open.empty()) {
        const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())));
        const int column = open[index];
        // The upper bound of Range is exclusive, hence the + 1; the remainder limits the last
        // portion. What exceeds the column's room goes back: with a cap of 5 and 3 thickening
        // units the room is 2, so a draw of 4 leaves 2 here and returns 2 to the remainder.
        const int units = std::min(Random::Range(minSnowPerColumn, maxSnowPerColumn + 1), remainder);
        newSnowPerColumnList[column] += units;
        remainder -= units;
        if (newSnowPerColumnList[column] > roomFor(column)) {
            remainder += newSnowPerColumnList[column] - roomFor(column);
            newSnowPerColumnList[column] = roomFor(column);
        }
        // Each column gets one draw per round, which spreads the snow. When all have been drawn,
        // those with room left start another round; if none has, the list stays empty and the loop
        // ends with units unplaced.
        open.erase(open.begin() + static_cast<long>(index));
        if (open.empty()) {
            for (int refill = 0; refill < columns; ++refill) {
                if (newSnowPerColumnList[refill] < roomFor(refill)) open.push_back(refill);
            }
        }
    }

    Log::Warning("[RefreshSnowPerColumnList] overlapCount: {}", overlap);
    Log::Warning("[newSnowPerColumnList] Spread: {}", Spread(newSnowPerColumnList));
    Log::Warning("[addSnowPerColumnList] Spread: {}", Spread(addSnowPerColumnList));
}

// Destroying tiles are refused first, whatever their tags. A tile with neither tag passes only as
// snow that can still grow, so even a plain tile needs one of them.
bool GrumboltEffect::IsValidTarget(const Ref<NormalTile>& target) {
    if (!target || target->IsDestroying()) return false;
    if (target->HasTag(TilesInteractionTag::GrumboltTarget) || target->HasTag(TilesInteractionTag::NotSpecial))
        return true;
    const TileLayers* snow = AnswersOf<TileLayers>(target, TileSpawnType::SnowTile);
    return snow && snow->NumLayers() < grumboltMostSnowLayers;
}

bool GrumboltEffect::IsPriorityTarget(const Ref<NormalTile>& target) {
    return target && (target->IsPlain() || IsSnow(target));
}

void GrumboltEffect::RefreshTileList(int columnIndex) {
    const auto column = static_cast<size_t>(columnIndex);
    regularTileList[column].clear();
    prioritizedTileList[column].clear();
    // Both keys are created here, even if they stay empty. Holding two references at once is sound
    // because std::map keeps its elements in place when another is inserted.
    std::vector<Ref<NormalTile>>& snow = prioritizedTileList[column][std::string(snowKey)];
    std::vector<Ref<NormalTile>>& normal = prioritizedTileList[column][std::string(normalKey)];
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    for (int row = 0; row < BoardArea::Current().NumRows(); ++row) {
        const Ref<Match3BoardPiece> cell = board.Find({row, columnIndex});
        const Ref<NormalTile> tile = cell ? cell->Tile() : nullptr;
        if (!IsValidTarget(tile)) continue;
        if (IsPriorityTarget(tile)) {
            (IsSnow(tile) ? snow : normal).push_back(tile);
        } else {
            regularTileList[column].push_back(tile);
        }
    }
}

// New snow takes plain tiles first and falls back on the other valid tiles of the column.
// Thickening has no fallback, since a tile without snow has no layer to add to. Null tells the
// caller that the column has nothing left for this kind.
Ref<NormalTile> GrumboltEffect::GetRandomTargetTile(int columnIndex, const std::string& priority) {
    const auto column = static_cast<size_t>(columnIndex);
    std::vector<Ref<NormalTile>>* chosen = &prioritizedTileList[column][priority];
    if (chosen->empty()) {
        if (priority == snowKey || regularTileList[column].empty()) return nullptr;
        chosen = &regularTileList[column];
    }
    return Random::Take(*chosen);
}

// With a plan of 4 and 1 placed, 3 units move on. Columns are served from right to left, so the
// caller passes column - 1, whose turn is still to come; after column 0 that is -1 and the rest
// lapses.
void GrumboltEffect::HandLeftoversOn(std::vector<int>& plan, int column, int nextColumn, int placed) {
    const int rest = plan[static_cast<size_t>(column)] - placed;
    if (rest > 0 && nextColumn >= 0) plan[static_cast<size_t>(nextColumn)] += rest;
}

// Thickening comes before new snow. Thickening units that find no snow lapse, while new snow that
// runs out of targets is handed to the next column. The clamp matters for the second loop, where
// units handed over can lift a plan above the cap.
int GrumboltEffect::SpawnSnowForColumn(int columnIndex) {
    const auto column = static_cast<size_t>(columnIndex);
    int changed = 0;
    for (int unit = 0; unit < Clamp(addSnowPerColumnList[column], 0, maxSnowPerColumn); ++unit) {
        const Ref<NormalTile> target = GetRandomTargetTile(columnIndex, std::string(snowKey));
        if (!target) break;
        HandleTargetDestruction(*target);
        ++changed;
    }
    int placed = 0;
    for (int unit = 0; unit < Clamp(newSnowPerColumnList[column], 0, maxSnowPerColumn); ++unit) {
        const Ref<NormalTile> target = GetRandomTargetTile(columnIndex, std::string(normalKey));
        if (!target) {
            HandLeftoversOn(newSnowPerColumnList, columnIndex, columnIndex - 1, placed);
            break;
        }
        HandleTargetDestruction(*target);
        ++placed;
        ++changed;
    }
    return changed;
}

void GrumboltEffect::HandleTargetDestruction(NormalTile& target) {
    if (snowCreationEffectPrefab)
        ParticleSystemManager::Instance()->Emit(snowCreationEffectPrefab, target.WorldPosition() + towardsCamera);
    // Snow gains a layer in place and keeps its tile; anything else is replaced by a new snow
    // tile, which needs the cell and its renderer.
    if (TileLayers* snow = AnswersOf<TileLayers>(&target, TileSpawnType::SnowTile)) {
        snow->SetNumLayers(snow->NumLayers() + 1);
        return;
    }
    const Ref<Match3BoardPiece> cell = target.BoardPiece();
    if (!cell || !cell->BoardRenderer()) return;
    // Gone at once, with no points and nothing beside it hearing of it, and the snow in its place in the same step, so
    // that no spawner takes the cell between the two.
    const Ref<NormalTile> laid =
        cell->BoardRenderer()->ReplaceTile(target, TileSpawnType::SnowTile, TileColorType::None);
    if (TileLayers* snow = AnswersOf<TileLayers>(laid, TileSpawnType::SnowTile)) snow->RaiseOnSnowTileLayerBeginGrow();
}
