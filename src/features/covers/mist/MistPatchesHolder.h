#pragma once

#include "engine/world/Component.h"

/// The patches of mist over the board's cells, which fade in and out.
class MistPatchesHolder : public Component {
public:
    static void Describe(TypeBuilder<MistPatchesHolder>& type);
    /// The level's, made under the board from its template when there is none.
    static Ref<MistPatchesHolder> Instance();

    /// Starts the patch's fade.
    void SetPatchActive(int row, int col, bool active);

protected:
    void OnWake() override;

private:
    Routine Fade(Ref<SceneObject> patch, bool fadeIn);

    static inline Ref<MistPatchesHolder> instance;
    Ref<SceneObject> mistPatchTemplate;
    /// Row by row, as many as the board has cells.
    std::vector<Ref<SceneObject>> mistPatches;
    int numColumns = 0;
    float fadeDuration = 0.5f;
};
