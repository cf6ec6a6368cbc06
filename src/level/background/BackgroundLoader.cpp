/*
 * Puts the backdrop on the renderer's material, then moves the background index on if there is no
 * board or the board holds a default level. The index is kept on the blackboard, so the static
 * accessors work without a loader in the scene.
 */
#include "level/background/BackgroundLoader.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "config/GameConstants.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "scenes/BrimoraBlackboard.h"

REGISTER_TYPE(BackgroundLoader, Component);

void BackgroundLoader::Describe(TypeBuilder<BackgroundLoader>& type) {
    type.Field("maxBackgrounds", &BackgroundLoader::maxBackgrounds);
}

int BackgroundLoader::LevelBgIdx() { return BrimoraBlackboard::Instance()->levelBg; }

void BackgroundLoader::SetLevelBgIdx(int index) { BrimoraBlackboard::Instance()->levelBg = index; }

void BackgroundLoader::OnStart() {
    const AssetRef<Sprite> picture = Resources::Load<Sprite>(GameConstants::Pictures::LEVEL_BACKDROP);
    GetComponent<Renderer>()->OwnMaterial()->SetTexture(Material::mainTexture, picture);

    const Ref<Match3BoardGameLogic> board = Match3BoardGameLogic::Instance();
    const bool defaultLevelLoaded = !board || board->IsDefaultLevelLoaded();
    // Runs from 1 to maxBackgrounds: with 8, an index of 3 becomes 4, and 8 becomes 0 + 1 = 1.
    if (defaultLevelLoaded) SetLevelBgIdx(LevelBgIdx() % maxBackgrounds + 1);
}
