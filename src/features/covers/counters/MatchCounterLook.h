#pragma once

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"

class MatchCounterBoardPiece;
class SpriteRenderer;
class Sprite;

/// Shows how far the match counter of the cell above it has filled: its pictures run from empty to full.
class MatchCounterLook : public Component {
public:
    static void Describe(TypeBuilder<MatchCounterLook>& type);

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    std::vector<AssetRef<Sprite>> fillPictures;
    Ref<SpriteRenderer> dial;
    Ref<MatchCounterBoardPiece> counter;
    int shown = -1;
};
