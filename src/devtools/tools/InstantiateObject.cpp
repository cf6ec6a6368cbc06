/*
 * Places objects where the pointer hits something in the scene, to compare two ways of animating.
 * OnFrame casts a ray from the main camera and passes the hit point to PlaceAt, which goes by
 * _instance: it either creates the next template in turn or builds a copy of the mesh animation
 * under MAnimator. CreateGrid fills a field through the same PlaceAt, and Reset empties Parent and
 * restarts the turn.
 */
#include "devtools/tools/InstantiateObject.h"

#include "core/visual/motion/MeshAnimator.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

REGISTER_TYPE(InstantiateObject, Component);

void InstantiateObject::Describe(TypeBuilder<InstantiateObject>& type) {
    type.Field("VantleAnimator", &InstantiateObject::VantleAnimator)
        .Field("MAnimator", &InstantiateObject::MAnimator)
        .Field("Parent", &InstantiateObject::Parent)
        .Field("_instance", &InstantiateObject::_instance);
}

void InstantiateObject::OnStart() { _animatorLength = static_cast<int>(VantleAnimator.size()); }

void InstantiateObject::OnFrame() {
    if (!Input::PointerPressed()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (const std::optional<RaycastHit> hit = Physics::Raycast(camera->RayThroughScreen(Input::PointerPosition())))
        PlaceAt(hit->point);
}

Ref<SceneObject> InstantiateObject::PlaceAt(Vec3 point) {
    if (_instance == "MeshAnimator") return CopyMeshAnimation(point);
    if (_instance != "VantleAnimator" || VantleAnimator.empty()) return nullptr;
    _animatorLength = static_cast<int>(VantleAnimator.size());
    // The list may have shrunk since the last call, so the index is held to its end: index 2 in a
    // list of one gives entry 0.
    const Ref<SceneObject> original = Templates::Load(VantleAnimator[std::min(_animatorIndex, _animatorLength - 1)]);
    // Moves on before the load is checked, so a template that fails to load does not block the
    // turn. Three templates go 0, 1, 2, 0.
    _animatorIndex = (_animatorIndex + 1) % _animatorLength;
    if (!original) return nullptr;
    return Instantiate(original, Placement{.parent = Parent, .position = point, .rotation = Object().Rotation()});
}

Ref<SceneObject> InstantiateObject::CopyMeshAnimation(Vec3 point) {
    if (!MAnimator) return nullptr;
    const Ref<SceneObject> copy = SceneObject::Create(MAnimator->Name() + " (Duplicate)", Parent);
    copy->SetPosition(point);
    // Inactive children are searched too, so a source whose frames are switched off still gives
    // its material.
    const Ref<MeshRenderer> source = MAnimator->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    // One new material serves all frames. It takes the source's shader name, or "Sprite" if there
    // is no renderer or no material.
    AssetRef<Material> material = Material::Create(
        source ? source->SharedMaterial() ? source->SharedMaterial()->GetShader().name : "Sprite" : "Sprite");
    if (source && source->SharedMaterial()) material->SetColor("_Color", source->SharedMaterial()->GetColor("_Color"));
    int index = 0;
    for (const Ref<SceneObject>& child : MAnimator->Children()) {
        const Ref<MeshRenderer> frame = child->GetComponent<MeshRenderer>();
        // A child without a mesh still gets its numbered holder, so the copy has as many frames as
        // the source.
        const Ref<SceneObject> holder = SceneObject::Create(fmt::format("Frame {}", index++), copy);
        const Ref<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
        if (frame && frame->SharedMesh()) renderer->SetMesh(frame->SharedMesh()->Copy());
        renderer->SetMaterial(material);
        renderer->SetEnabled(false);
    }
    // Added last, when all the frame children are in place.
    copy->AddComponent<MeshAnimator>();
    return copy;
}

void InstantiateObject::Reset() {
    if (Parent)
        for (const Ref<SceneObject>& child : Parent->Children()) child->Destroy();
    _animatorIndex = 0;
}

void InstantiateObject::CreateGrid() {
    Reset();
    // A 10 by 10 field, with x from 0 to 9 and z from 0 to -9. The local position replaces the one
    // PlaceAt gave, so the last object lies at (45, 0, -45) under Parent.
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z > -10; --z)
            if (const Ref<SceneObject> placed = PlaceAt(Vec3(x, 0, z))) placed->SetLocalPosition(Vec3(x, 0, z) * 5.0f);
    // The next click starts again at the first template, wherever the 100 placements left the
    // index.
    _animatorIndex = 0;
}
