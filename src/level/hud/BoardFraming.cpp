/*
 * Checks the screen size every frame and, when it has changed while a level is loaded, sets the
 * cameras' height from the cell size that fits.
 */
#include "level/hud/BoardFraming.h"

#include "board/level_text/LevelData.h"
#include "engine/Engine.h"
#include "level/CurrentLevel.h"

REGISTER_TYPE(BoardFraming, Component);

void BoardFraming::Describe(TypeBuilder<BoardFraming>& type) {
    type.Field("cameras", &BoardFraming::cameras);
    type.Field("margin", &BoardFraming::margin);
    type.Field("maxCellSize", &BoardFraming::maxCellSize);
    type.Field("rimWidth", &BoardFraming::rimWidth);
}

void BoardFraming::OnFrame() {
    if (std::exchange(framedScreenSize, Screen::Size()) != Screen::Size() && CurrentLevel::IsLoaded()) Frame();
}

void BoardFraming::Frame() const {
    const Vec2 scales = Screen::Size() / Vec2(Screen::designWidth, Screen::designHeight);
    // Dividing by the smaller scale leaves one axis at its design length and gives the other
    // whatever is left over.
    const Vec2 canvasSize = Screen::Size() / std::min(scales.x, scales.y);

    const LevelData& level = CurrentLevel::Logic().Level();
    const Vec2 cells = Vec2(level.VisibleWidth(), level.VisibleHeight()) + 2 * rimWidth;
    const Vec2 roomPerCell = (canvasSize - 2.0f * margin) / cells;
    // On a canvas of 1080 by 1920 with margins of 70 and 300, 9 by 9 cells and a rim of 0.2 need
    // 9.4 cells each way. That allows 100 pixels across and 140 down, so a cell gets 100 and the
    // view is 19.2 cells high.
    const float cellSize = std::min({roomPerCell.x, roomPerCell.y, maxCellSize});

    const float viewHeight = canvasSize.y / cellSize * Match3BoardRenderer::vertTileDistance;
    for (const Ref<Camera>& camera : cameras) camera->orthographicSize = viewHeight / 2;
}
