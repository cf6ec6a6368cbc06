/*
 * Gives a tile's renderers the belts' masking shader when the tile is on a belt. A change of cell
 * or of material leads to `UpdateShaders`, which leaves tiles elsewhere as they are. Nothing here
 * sets the former shader back.
 */
#include "features/covers/belts/UpdateMaterialShaderForConveyorBelt.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "features/covers/belts/ConveyorBeltBoardPiece.h"

REGISTER_TYPE(UpdateMaterialShaderForConveyorBelt, Component);

namespace {

// Registers the shader under the name that `materialShaderName` holds by default, which is how
// `UpdateShaders` finds it.
const RegisterShader maskedSprite({.name = UpdateMaterialShaderForConveyorBelt::beltShader, .mask = MaskMode::Outside});

/// Added light would turn into paint under the belt's shader.
bool IsPainted(const Renderer& renderer) {
    const AssetRef<Material> material = renderer.SharedMaterial();
    return !material || material->GetShader().blend == BlendMode::Alpha;
}

}  // namespace

void UpdateMaterialShaderForConveyorBelt::Describe(TypeBuilder<UpdateMaterialShaderForConveyorBelt>& type) {
    type.Field("materialShaderName", &UpdateMaterialShaderForConveyorBelt::materialShaderName);
}

void UpdateMaterialShaderForConveyorBelt::OnWake() {
    tile = GetComponent<NormalTile>();
    // With no tile there is no subscription, so `UpdateShaders` can use `tile` without a test.
    if (!tile) return;
    tile->OnMaterialChanged.Subscribe(this, &UpdateMaterialShaderForConveyorBelt::UpdateShaders);
    // Both events are needed: the tile may reach a belt with its material unchanged, or get a new
    // material while it lies on one.
    tile->OnBoardPieceChanged.Subscribe(this, &UpdateMaterialShaderForConveyorBelt::UpdateShaders);
    tileModelTransform = Object().FindChild("Model");
}

void UpdateMaterialShaderForConveyorBelt::Destroy() {
    if (!tile) return;
    tile->OnMaterialChanged.UnsubscribeAll(this);
    tile->OnBoardPieceChanged.UnsubscribeAll(this);
}

void UpdateMaterialShaderForConveyorBelt::UpdateShaders() {
    if (!tileModelTransform || !tile->BoardPiece().Is<ConveyorBeltBoardPiece>()) return;
    const Shader* shader = Shader::Find(materialShaderName);
    if (!shader) return Log::Error("[UpdateMaterialShaderForConveyorBelt] There is no shader {}", materialShaderName);
    for (const Ref<Renderer>& renderer : tileModelTransform->GetComponentsInChildren<Renderer>()) {
        // Particle systems keep their shader even when they blend by alpha. A renderer without a
        // material counts as painted.
        if (IsPainted(*renderer) && !renderer->GetComponent<ParticleSystem>())
            renderer->OwnMaterial()->SetShader(*shader);
    }
}
