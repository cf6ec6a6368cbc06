#pragma once

#include "engine/physics/Physics.h"

class PlaceableBuildingV2;

/// Decides whether an item may stand where it is: clear of the others, with all four corners supported.
class PositionCheck {
public:
    /// Only characters may stand in front of `itemZLimit`.
    PositionCheck(const PlaceableBuildingV2& item, float itemZLimit) : item(item), itemZLimit(itemZLimit) {}

    /// Why an item may not stand somewhere, as far as the check can tell.
    enum class Refusal { None, Overlap, FrontBand, NoSupport };

    bool Passes() const { return Why() == Refusal::None; }
    /// The first rule that the position breaks.
    Refusal Why() const;
    /// The text key that tells the player, or an empty text for `None`.
    static std::string_view TextKey(Refusal refusal);

private:
    /// From the item's centre.
    std::array<Vec3, 4> Corners() const;
    bool MayOverlap(const Collider& collider) const;
    bool IsInFrontBand() const;
    bool IsSupported(Vec3 corner) const;

    /// What the corner rests against in that direction of the item's own, if it is something that can hold the item.
    Ref<Collider> ValidateBuildingCorner(Vec3 corner, Vec3 localFacingVector, LayerMask layerMask) const;
    /// With a `checkObject`, nothing else will do.
    bool ValidateFloorCorner(Vec3 corner, const Ref<SceneObject>& checkObject = nullptr) const;
    bool ValidateWallCorner(Vec3 corner) const;
    bool ValidateLadderCorner(Vec3 corner) const;
    bool ValidateCeilingCorner(Vec3 corner) const;
    /// The support must also face the way that the item does.
    bool ValidateAlignedCorner(Vec3 corner, Vec3 localFacingVector, LayerMask layerMask) const;

    const PlaceableBuildingV2& item;
    float itemZLimit;
};
