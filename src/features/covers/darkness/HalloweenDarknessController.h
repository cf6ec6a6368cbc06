#pragma once

#include "board/grid/Match3BoardPiece.h"

class LightTile;
class Mesh;
class MeshRenderer;

/// The dark that lies over every cell of a darkness level, faded in and out cell by cell as lanterns go out and are
/// lit; a tile on a dark cell cannot be moved and stays put when the board is reshuffled.
class HalloweenDarknessController : public Component {
public:
    static void Describe(TypeBuilder<HalloweenDarknessController>& type);

    static inline Ref<HalloweenDarknessController> instance;

    /// The cell has an overlay and it is dark.
    bool PieceIsCovered(int row, int col) const;
    void EnableDarkness(int row, int col);
    void DisableDarkness(int row, int col);
    void CreateDarkness();
    /// The tile on the cell takes part in reshuffles again.
    void SetPieceMovableOutsideDarkness(int row, int col);

    const std::vector<Ref<LightTile>>& LightTiles() const { return lightTiles; }
    bool IsFading(int row, int col) const;
    int MaxRow() const { return maxRow; }
    int MaxCol() const { return maxCol; }

    Ref<SceneObject> darknessTemplate;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int IndexOf(int row, int col) const;
    Routine EnableDarknessCoroutine(int row, int col);
    Routine DisableDarknessCoroutine(int row, int col);
    /// Fades the cell's colours, which `index` names, in twenty steps.
    Routine StartTweenAlphaOn(AssetRef<Mesh> darknessMesh, int index, bool enableDarkness, float duration);
    void HandleOnStartGame();
    void HandleOnBoardShuffleFinished();
    void HandleOnGlobalBoardPieceChanged(NormalTile& tile);
    void HandleOnGlobalTileFinishedGravity(NormalTile& tile, Match3BoardPiece& piece);
    /// Darkness takes a tile out of reshuffles; out of it, the tile goes back to its kind's own choice.
    void SetIgnoredByReshuffle(NormalTile& tile, bool isDark);

    Ref<SceneObject> darknessInstance;
    std::vector<Ref<SceneObject>> darknesssObjects;
    std::vector<Ref<MeshRenderer>> darknessObjectsRenderers;
    std::vector<AssetRef<Mesh>> darknessMeshes;
    std::vector<std::vector<Color>> darknessVertexColors;
    std::vector<float> defaultAlpha;
    std::vector<bool> changingAlpha;
    std::vector<bool> darknessActive;
    std::vector<Ref<LightTile>> lightTiles;
    int maxRow = 8;
    int maxCol = 8;
    bool darknessCreated = false;
    /// What each tile that darkness has touched chose for itself.
    std::vector<std::pair<Ref<NormalTile>, bool>> ownReshuffleChoices;
};
