#include "level/avatar/AvatarLoader.h"

#include "board/level_text/LevelData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/AbstractBoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/visual/camera/CameraHelper.h"
#include "engine/Engine.h"

REGISTER_TYPE(AvatarLoader, Component);

void AvatarLoader::Describe(TypeBuilder<AvatarLoader>& type) {
    type.Field("bgCamera", &AvatarLoader::bgCamera)
        .Field("gameBoardCamera", &AvatarLoader::gameBoardCamera)
        .Field("gameBoardMesh", &AvatarLoader::gameBoardMesh)
        .Field("offsetX", &AvatarLoader::offsetX)
        .Field("offsetX4_3", &AvatarLoader::offsetX4_3)
        .Field("scale4_3", &AvatarLoader::scale4_3);
}

void AvatarLoader::OnWake() {
    if (const Ref<SceneObject> standIn = SceneObject::Find("Flow Control/Character")) standIn->SetActive(false);
}

void AvatarLoader::OnStart() {
    const Ref<Match3BoardGameLogic> board = Match3BoardGameLogic::Instance();
    if (!board || !board->HasLevel()) return;
    StartRoutine(QuillaryAssetBundleManager::Instance()->GetAssetAsync<SceneObject>(
        "Avatar_" + board->Level().Texts().avatar,
        [this](const Ref<SceneObject>& character) { OnAssetLoaded(character); }));
    AbstractBoardRenderer::OnBoardFinishedSetup.Subscribe(this, &AvatarLoader::OnBoardFinishedSetup);
}

void AvatarLoader::OnAssetLoaded(const Ref<SceneObject>& character) {
    // Without a character the avatar stays unset, and OnBoardFinishedSetup then skips the placing.
    if (!character) return;
    avatar = Instantiate(character);
    avatar->SetActive(true);
    PlaceAvatar();
}

void AvatarLoader::OnBoardFinishedSetup() {
    AbstractBoardRenderer::OnBoardFinishedSetup.Unsubscribe(this, &AvatarLoader::OnBoardFinishedSetup);
    if (avatar) PlaceAvatar();
}

void AvatarLoader::PlaceAvatar() {
    // The surface has room for the widest board, and the cells end up centred however far it has been moved for that.
    const Match3BoardGameLogic& board = *Match3BoardGameLogic::Instance();
    // Half of the unused columns lie on each side, at one unit per column: with room for 9 and 7
    // visible, 2 are unused and the edge moves in by 1.
    const int unusedColumns = LevelData::MAX_BOARD_WIDTH - board.Level().VisibleWidth();
    Vec3 corner = gameBoardMesh->WorldBounds().Max();
    corner.x -= board.boardVisualContainer->LocalPosition().x + static_cast<float>(unusedColumns) / 2;
    const float boardEdge = gameBoardCamera->WorldToScreen(corner).x;
    // Both values are in pixels. An edge at 1200 on a screen 1920 wide gives 1560.
    const float halfway = (boardEdge + static_cast<float>(bgCamera->PixelWidth())) / 2;

    Vec3 position = avatar->Position();
    // Only x is taken from the converted point; the character keeps its own height and depth.
    position.x = bgCamera->ScreenToWorld({halfway, 1, 0}).x + (CameraHelper::IsAspectRatio4_3() ? offsetX4_3 : offsetX);
    avatar->SetPosition(position);
    if (CameraHelper::IsAspectRatio4_3()) avatar->SetLocalScale(Vec3(scale4_3));
}
