/*
 * Shows and hides the mist over the board. The first call to Instance creates the holder, whose
 * OnWake lays out one hidden patch for each board position; after that, cells call SetPatchActive,
 * which finds the patch by row and column and starts a fade.
 */
#include "features/covers/mist/MistPatchesHolder.h"

#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "features/kit/BoardArea.h"

REGISTER_TYPE(MistPatchesHolder, Component);

namespace {
constexpr Vec3 patchOffset{0, 0, -6};
}  // namespace

void MistPatchesHolder::Describe(TypeBuilder<MistPatchesHolder>& type) {
    type.Field("mistPatchTemplate", &MistPatchesHolder::mistPatchTemplate)
        .Field("fadeDuration", &MistPatchesHolder::fadeDuration);
}

Ref<MistPatchesHolder> MistPatchesHolder::Instance() {
    if (!instance) {
        // Without a board the holder is created with no parent.
        const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
        instance = QuillaryAssetBundleManager::Instance()
                       ->InstantiateAsset("MistPatchesHolder", board ? Ref<SceneObject>(board->Object()) : nullptr)
                       ->GetComponent<MistPatchesHolder>();
    }
    return instance;
}

void MistPatchesHolder::OnWake() {
    // One patch over each place of the board, whatever its size.
    const BoardArea area = BoardArea::Current();
    numColumns = area.NumColumns();
    for (const BoardCoord position : area.Positions()) {
        const Ref<SceneObject> patch = Instantiate(mistPatchTemplate, Ref<SceneObject>(Object()));
        patch->SetLocalPosition(Match3BoardRenderer::CellPosition(position) + patchOffset);
        patch->SetActive(false);
        // The order of this list matters, as SetPatchActive works out a patch's index from its row
        // and column.
        mistPatches.push_back(patch);
    }
}

void MistPatchesHolder::SetPatchActive(int row, int col, bool active) {
    const int index = row * numColumns + col;
    // The column needs its own test: with 9 columns, row 2, column 3 gives 21, but row 0, column 9
    // would give 9, the first patch of the next row.
    if (row < 0 || col < 0 || col >= numColumns || index >= std::ssize(mistPatches)) return;
    StartRoutine(Fade(mistPatches[index], active));
}

Routine MistPatchesHolder::Fade(Ref<SceneObject> patch, bool fadeIn) {
    const double start = Time::Now();
    if (fadeIn) patch->SetActive(true);
    const Ref<Renderer> look = patch->GetComponent<Renderer>();
    // The patch can be destroyed while the routine waits for a frame, so it is tested again before
    // each step and after the loop.
    while (patch && Time::Now() - start < fadeDuration) {
        Color tint = look->Tint();
        // The step starts from the present alpha: with a duration of 0.5, a frame of 0.1 seconds
        // moves it by 0.2.
        tint.a = Clamp(tint.a + (fadeIn ? 1.0f : -1.0f) * Time::Delta() / fadeDuration, 0.0f, 1.0f);
        look->SetTint(tint);
        co_await NextFrame{};
    }
    if (patch && !fadeIn) patch->SetActive(false);
}
