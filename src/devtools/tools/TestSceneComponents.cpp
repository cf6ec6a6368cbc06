/*
 * Developer components for trying things out in a scene: panels for effects, crash reports and
 * tile sets, and a placer that puts animated objects where the pointer hits. The panels are drawn
 * in immediate mode, so a button's action runs inside the draw that sees the click, and state such
 * as showEffects picks what the next draw shows. The Describe methods bind fields to names, while
 * the remaining members are plain run-time state. Placing goes through PlaceAt, whether it comes
 * from a click or from CreateGrid, and both share one running template index.
 */
#include "devtools/tools/TestSceneComponents.h"

#include <imgui.h>

#include "board/turn/Match3BoardGameLogic.h"
#include "core/visual/motion/MeshAnimator.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/CrashReports.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

REGISTER_TYPE(EffectsDemoManager, GuiComponent);
REGISTER_TYPE(EnablerTest, GuiComponent);
REGISTER_TYPE(InstantiateObject, Component);
REGISTER_TYPE(TestJson, Component);
REGISTER_TYPE(TileSet, Component);
REGISTER_TYPE(TileSetsDemoManager, GuiComponent);

namespace {
constexpr ImGuiWindowFlags areaFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
}  // namespace

void EffectsDemoManager::Describe(TypeBuilder<EffectsDemoManager>& type) {
    type.Field("gameLogic", &EffectsDemoManager::gameLogic)
        .Field("guiWidth", &EffectsDemoManager::guiWidth)
        .Field("buttonsHeight", &EffectsDemoManager::buttonsHeight)
        .Field("effectsPrefabs", &EffectsDemoManager::effectsPrefabs);
}

// Makes an instance, switches it on if its template is inactive, and remembers it for the panel's
// Destroy and Clear All buttons. A template that yields no instance leaves the list as it was.
void EffectsDemoManager::AddEffect(const std::string& effectTemplate) {
    const Ref<SceneObject> effect = Instantiate(effectTemplate);
    if (!effect) return;
    if (!effect->IsActiveSelf()) effect->SetActive(true);
    const std::string& name = effect->Name();
    // The name is cut at the first "(Clone)", so "Boom(Clone)" is listed as "Boom".
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos)
        effect->SetName(name.substr(0, clone));
    effectInstances.push_back(effect);
}

void EffectsDemoManager::OnGUI() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // The panel is a full-height strip at the right edge: on a screen 1000 wide with guiWidth 220
    // it starts at 780.
    ImGui::SetNextWindowPos({w - guiWidth, 0});
    ImGui::SetNextWindowSize({guiWidth, h});
    ImGui::Begin("###effectsdemo", nullptr, areaFlags);
    // A negative width tells ImGui to stretch a button towards the right edge of its area.
    const ImVec2 size{-1, buttonsHeight};
    // The order of the tests matters: the search runs only on a click and with a board set, and
    // matches are destroyed only if it reports some.
    if (ImGui::Button("MatchesCheck", size) && gameLogic && gameLogic->matchesFinder.FindMatches())
        gameLogic->DestroyLastFoundMatches();
    if (!showEffects) {
        if (ImGui::Button("Show effects", size)) showEffects = true;
    } else {
        ImGui::BeginChild("effects");
        if (ImGui::Button("Hide effects", size)) showEffects = false;
        for (const std::string& effect : effectsPrefabs)
            if (ImGui::Button(effect.c_str(), size)) AddEffect(effect);
        ImGui::Dummy({0, 10});
        if (ImGui::Button("Clear All", size)) {
            for (const Ref<SceneObject>& effect : effectInstances)
                if (effect) effect->Destroy();
            effectInstances.clear();
        }
        // Effects may be gone since the last draw. Their empty references are dropped first,
        // because the loop below uses each one without a check.
        std::erase_if(effectInstances, [](const Ref<SceneObject>& effect) { return !effect; });
        // The loop walks a copy, since a click erases from effectInstances and would invalidate
        // iterators into it.
        for (const Ref<SceneObject>& effect : std::vector(effectInstances)) {
            // Several instances can carry the same name, so the object's address makes each
            // button's id unique.
            ImGui::PushID(effect.Peek());
            if (ImGui::Button(("Destroy: " + effect->Name()).c_str(), size)) {
                std::erase(effectInstances, effect);
                effect->Destroy();
            }
            ImGui::PopID();
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

void EnablerTest::OnEnable() { Log::Warning("Enabled"); }

void EnablerTest::OnDisable() { Log::Warning("Disabled"); }

void EnablerTest::OnGUI() {
    // The position is set only when the window appears, so it can be dragged elsewhere afterwards.
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_Appearing);
    ImGui::Begin("###crashreports", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted("Crash reports:");
    for (const CrashReports::Report& report : CrashReports::Reports()) {
        // The Log and Remove buttons have the same labels in each row, so the file path tells
        // their ids apart.
        ImGui::PushID(report.file.string().c_str());
        ImGui::Text("Crash: %s", report.time.c_str());
        ImGui::SameLine();
        // The report is passed as an argument and not as the format, so braces in its text are not
        // read as placeholders.
        if (ImGui::Button("Log")) Log::Info("{}", report.text);
        ImGui::SameLine();
        if (ImGui::Button("Remove")) CrashReports::Remove(report);
        ImGui::PopID();
    }
    ImGui::End();
}

void InstantiateObject::Describe(TypeBuilder<InstantiateObject>& type) {
    type.Field("VantleAnimator", &InstantiateObject::VantleAnimator)
        .Field("MAnimator", &InstantiateObject::MAnimator)
        .Field("Parent", &InstantiateObject::Parent)
        .Field("_instance", &InstantiateObject::_instance);
}

void InstantiateObject::OnStart() { _animatorLength = static_cast<int>(VantleAnimator.size()); }

// A press places something only if there is a main camera and the ray from it hits something; a
// press on empty space is ignored.
void InstantiateObject::OnFrame() {
    if (!Input::PointerPressed()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (const std::optional<RaycastHit> hit = Physics::Raycast(camera->RayThroughScreen(Input::PointerPosition())))
        PlaceAt(hit->point);
}

// Places a mesh copy or the next template, depending on _instance. The result is null for an
// unknown kind, an empty template list or a template that fails to load, so callers must check it.
Ref<SceneObject> InstantiateObject::PlaceAt(Vec3 point) {
    if (_instance == "MeshAnimator") return CopyMeshAnimation(point);
    if (_instance != "VantleAnimator" || VantleAnimator.empty()) return nullptr;
    // The length is taken again here because the public list may have changed since OnStart.
    _animatorLength = static_cast<int>(VantleAnimator.size());
    // The clamp covers a list that has shrunk: with index 4 and three templates left, the last
    // one, 2, is used.
    const Ref<SceneObject> original = Templates::Load(VantleAnimator[std::min(_animatorIndex, _animatorLength - 1)]);
    // The index moves on before the load is checked, so a template that fails to load does not
    // hold up the cycle. With three templates it runs 0, 1, 2, 0.
    _animatorIndex = (_animatorIndex + 1) % _animatorLength;
    if (!original) return nullptr;
    return Instantiate(original, Placement{.parent = Parent, .position = point, .rotation = Object().Rotation()});
}

// Builds a new object with one holder for each child of MAnimator, rather than instantiating the
// original. The holders get their own mesh copies but share a single new material.
Ref<SceneObject> InstantiateObject::CopyMeshAnimation(Vec3 point) {
    if (!MAnimator) return nullptr;
    const Ref<SceneObject> copy = SceneObject::Create(MAnimator->Name() + " (Duplicate)", Parent);
    copy->SetPosition(point);
    // Inactive children are searched too, so a source whose frames are switched off still gives
    // its shader and colour.
    const Ref<MeshRenderer> source = MAnimator->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    // Without a renderer, or with one that has no shared material, the shader falls back to
    // "Sprite".
    AssetRef<Material> material = Material::Create(
        source ? source->SharedMaterial() ? source->SharedMaterial()->GetShader().name : "Sprite" : "Sprite");
    if (source && source->SharedMaterial()) material->SetColor("_Color", source->SharedMaterial()->GetColor("_Color"));
    int index = 0;
    for (const Ref<SceneObject>& child : MAnimator->Children()) {
        const Ref<MeshRenderer> frame = child->GetComponent<MeshRenderer>();
        // A child without a renderer still gets a holder, so the numbers follow the order of the
        // children: the third is "Frame 2".
        const Ref<SceneObject> holder = SceneObject::Create(fmt::format("Frame {}", index++), copy);
        const Ref<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
        if (frame && frame->SharedMesh()) renderer->SetMesh(frame->SharedMesh()->Copy());
        renderer->SetMaterial(material);
        renderer->SetEnabled(false);
    }
    // The animator joins last, when all the frames exist; their renderers start disabled.
    copy->AddComponent<MeshAnimator>();
    return copy;
}

// Destroys whatever is under Parent, including children placed there by other means, and starts
// the templates over. Without a Parent only the index is reset.
void InstantiateObject::Reset() {
    if (Parent)
        for (const Ref<SceneObject>& child : Parent->Children()) child->Destroy();
    _animatorIndex = 0;
}

// Fills a ten by ten grid, taking templates along z first. With three templates the first column
// begins 0, 1, 2, 0 and the second begins at 1, since ten placements came before it.
void InstantiateObject::CreateGrid() {
    Reset();
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z > -10; --z)
            if (const Ref<SceneObject> placed = PlaceAt(Vec3(x, 0, z))) placed->SetLocalPosition(Vec3(x, 0, z) * 5.0f);
    // The next click starts again from the first template.
    _animatorIndex = 0;
}

void TileSet::Describe(TypeBuilder<TileSet>& type) { type.Field("textures", &TileSet::textures); }

void TileSetsDemoManager::Describe(TypeBuilder<TileSetsDemoManager>& type) {
    type.Field("guiWidth", &TileSetsDemoManager::guiWidth)
        .Field("buttonsHeight", &TileSetsDemoManager::buttonsHeight)
        .Field("materials", &TileSetsDemoManager::materials)
        .Field("tileSets", &TileSetsDemoManager::tileSets);
}

// Pairs pictures with materials by index. The size is checked before anything is set, so a set is
// never applied in part.
void TileSetsDemoManager::ApplyTileSet(const TileSet& set) {
    if (set.textures.size() < materials.size()) {
        Log::Warning("[TileSetsDemoManager] The tile set {0} holds {1} pictures for {2} materials", set.Object().Name(),
                     set.textures.size(), materials.size());
        return;
    }
    // Pictures beyond the last material are ignored, and an empty material slot is skipped without
    // shifting the pairs after it.
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i]) materials[i]->SetTexture(Material::mainTexture, set.textures[i]);
}

void TileSetsDemoManager::OnGUI() {
    const float h = static_cast<float>(Screen::Height());
    // An open panel needs a row for each set plus one for the hide button, each with a gap of 3:
    // four sets at height 45 give 48 * 5 = 240.
    const float height = showTileSets ? (buttonsHeight + 3) * static_cast<float>(tileSets.size() + 1) : buttonsHeight;
    // Both states are anchored to the bottom of the screen; closed, a button 45 high starts 48
    // above it.
    ImGui::SetNextWindowPos({0, showTileSets ? h - height : h - height - 3});
    ImGui::SetNextWindowSize({guiWidth, height + 16});
    ImGui::Begin("###tilesets", nullptr, areaFlags);
    const ImVec2 size{-1, buttonsHeight};
    if (!showTileSets) {
        if (ImGui::Button("Show tile sets", size)) showTileSets = true;
    } else {
        if (ImGui::Button("Hide tile sets", size)) showTileSets = false;
        // Labels count from 1 while the index counts from 0. An empty slot keeps its button, but
        // clicking it does nothing.
        for (std::size_t n = 0; n < tileSets.size(); ++n)
            if (ImGui::Button(fmt::format("TileSet {}", n + 1).c_str(), size) && tileSets[n])
                ApplyTileSet(*tileSets[n]);
    }
    ImGui::End();
}
