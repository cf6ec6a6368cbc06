#include "board/view/BoardHolesMaskBehavior.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(BoardHolesMaskBehavior, Component);

namespace {

constexpr int textureSize = 1300;
constexpr int cellSize = 100;
constexpr int borderStartX = 50;
constexpr int borderStartY = 100;
constexpr int overlapCornerSize = 46;

/// One picture, or a square part of it, and where it goes in the mask.
struct Stamp {
    AssetRef<Sprite> picture;
    glm::ivec2 position;
    glm::ivec2 partOffset{0};
    int partSize = cellSize;
};

glm::ivec2 BorderPosition(int x, int y) {
    return {borderStartX + cellSize * x, textureSize - borderStartY - cellSize * y};
}

/// Where two cells touch only at the corner, each side is taken from the piece with a third cell on the other.
void DrawBorder(std::vector<Stamp>& stamps, std::span<const AssetRef<Sprite>> borders, int index, glm::ivec2 position) {
    constexpr int fallingDiagonal = 9;
    constexpr int risingDiagonal = 6;
    constexpr int partSize = cellSize - overlapCornerSize;
    if (index == fallingDiagonal) {
        stamps.push_back({borders[11], position, {overlapCornerSize, overlapCornerSize}, partSize});
        stamps.push_back({borders[13], position, {0, 0}, partSize});
    } else if (index == risingDiagonal) {
        stamps.push_back({borders[7], position, {0, overlapCornerSize}, partSize});
        stamps.push_back({borders[14], position, {overlapCornerSize, 0}, partSize});
    } else {
        stamps.push_back({borders[index], position});
    }
}

/// The part of the mask of the largest board that a board of that many columns and rows covers, in pixels from the
/// lower left.
struct MaskArea {
    glm::ivec2 min;
    glm::ivec2 size;
};

MaskArea AreaOf(int columns, int rows) {
    const glm::ivec2 lowerLeft = BorderPosition(0, rows);
    const glm::ivec2 upperRight = BorderPosition(columns, 0) + cellSize;
    const glm::ivec2 min = glm::clamp(lowerLeft, 0, textureSize);
    return {min, glm::clamp(upperRight, 0, textureSize) - min};
}

Bitmap Paint(const std::vector<Stamp>& stamps, const MaskArea& area) {
    Bitmap mask(area.size.x, area.size.y);
    std::map<const Sprite*, Bitmap> unpacked;
    for (const Stamp& stamp : stamps) {
        Bitmap& pixels = unpacked[&*stamp.picture];
        if (pixels.IsEmpty()) pixels = stamp.picture->GetTexture()->Pixels();
        const glm::ivec2 at = stamp.position + stamp.partOffset - area.min;
        mask.SetBlock(at.x, at.y, pixels.Block(stamp.partOffset.x, stamp.partOffset.y, stamp.partSize, stamp.partSize));
    }
    return mask;
}

}  // namespace

void BoardHolesMaskBehavior::Describe(TypeBuilder<BoardHolesMaskBehavior>& type) {
    type.Field("autoInitOnStart", &BoardHolesMaskBehavior::autoInitOnStart)
        .Field("boardGridRenderer", &BoardHolesMaskBehavior::boardGridRenderer)
        .Field("mainChannel", &BoardHolesMaskBehavior::mainChannel)
        .Field("textureTile", &BoardHolesMaskBehavior::textureTile)
        .Field("borders", &BoardHolesMaskBehavior::borders);
}

int BoardHolesMaskBehavior::GetEmpty(int x, int y) {
    const Ref<Match3BoardPiece> cell = Match3BoardGameLogic::Instance()->Board().Find({y, x});
    return cell && !cell->IsEmpty() ? 1 : 0;
}

int BoardHolesMaskBehavior::BorderIndex(int x, int y) {
    return 8 * GetEmpty(x - 1, y - 1) + 4 * GetEmpty(x, y - 1) + 2 * GetEmpty(x - 1, y) + GetEmpty(x, y);
}

void BoardHolesMaskBehavior::OnStart() {
    if (autoInitOnStart) InitComponent();
}

void BoardHolesMaskBehavior::InitComponent() {
    Log::Info("[BoardHolesMaskBehavior] Generating board holes mask...");
    GenerateBoard();
}

void BoardHolesMaskBehavior::GenerateBoard() {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    std::vector<Stamp> stamps;
    for (int x = 0; x <= board.NumColumns(); ++x) {
        for (int y = 0; y <= board.NumRows(); ++y) DrawBorder(stamps, borders, BorderIndex(x, y), BorderPosition(x, y));
    }
    const glm::ivec2 borderToCell{cellSize / 2, -cellSize / 2};
    for (const Ref<Match3BoardPiece>& cell : board.Cells()) {
        const BoardCoord place = cell->BoardPosition();
        if (!cell->IsEmpty()) stamps.push_back({textureTile, BorderPosition(place.col, place.row) + borderToCell});
    }
    // Only the part under the board is painted, and it lies where it would in the mask of the largest board.
    const MaskArea area = AreaOf(board.NumColumns(), board.NumRows());
    if (largestSize == Vec2(0)) largestSize = boardGridRenderer->size;
    const Vec2 share = Vec2(area.size) / static_cast<float>(textureSize);
    boardGridRenderer->size = largestSize * share;
    const Vec2 pivot = (Vec2(textureSize / 2) - Vec2(area.min)) / Vec2(area.size);

    const TextureRef mask =
        Texture::CreateLazily(area.size.x, area.size.y, [stamps, area] { return Paint(stamps, area); });
    if (const float fineness = MaskFineness(); fineness > 0) mask->SetFineness(fineness);
    boardGridRenderer->OwnMaterial()->SetTexture(mainChannel, Sprite::Create(mask, pivot));
}

// The stamps are as fine as the pictures that the game's pictures are baked from; the screen may show far fewer.
float BoardHolesMaskBehavior::MaskFineness() const {
    const int layer = boardGridRenderer->Object().Layer();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->orthographic || !camera->Sees(layer) || largestSize.y <= 0) continue;
        const float designPixelsPerUnit = Screen::designHeight / (2 * camera->orthographicSize);
        return static_cast<float>(textureSize) / largestSize.y / designPixelsPerUnit;
    }
    return 0;
}
