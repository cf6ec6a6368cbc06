/*
 * Lists components that have an "OnDebugGUI" method and lets one of them draw in place of the
 * list. Providers come in through RegisterGUI or the collect button; picking one stores it in
 * activeGUIBehavior, and DrawGUI then calls that provider until SwitchGUIEnableState brings the
 * list back. OnFrame watches the touches, while a pass component on the same object calls DrawGUI
 * during the GUI pass.
 */
#include "devtools/tools/DebugGUIManager.h"

#include <imgui.h>

#include "engine/input/Input.h"

REGISTER_TYPE(DebugGUIManager, Component);
REGISTER_TYPE(DebugGUIManagerPass, GuiComponent);

void DebugGUIManager::Describe(TypeBuilder<DebugGUIManager>& type) {
    type.Field("dontDestroy", &DebugGUIManager::dontDestroy)
        .Field("minWindowWidth", &DebugGUIManager::minWindowWidth)
        .Field("maxWindowWidthFactor", &DebugGUIManager::maxWindowWidthFactor)
        .Field("maxWindowHeightFactor", &DebugGUIManager::maxWindowHeightFactor);
}

void DebugGUIManager::OnWake() {
    VantleSingleton::OnWake();
    // A duplicate stops here, before it is kept across scenes or gets a drawing pass of its own.
    if (hasDuplicateInstances) return;
    if (dontDestroy) Object().KeepAcrossScenes();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // With the default factors, a screen 1920 wide gives 576; one 500 wide would give 150 and is
    // raised to the minimum of 200.
    mgrWindowRect = {0, 50, std::max(maxWindowWidthFactor * w, minWindowWidth), maxWindowHeightFactor * h};
    if (!GetComponent<DebugGUIManagerPass>()) Object().AddComponent<DebugGUIManagerPass>();
}

void DebugGUIManager::OnDestroy() {
    VantleSingleton::OnDestroy();
    SetAllowRecreate(true);
}

void DebugGUIManager::RegisterGUI(const Ref<Component>& provider) {
    // Null and repeated providers are ignored, so collecting twice does not double the buttons.
    if (provider && std::ranges::find(registeredComponents, provider) == registeredComponents.end())
        registeredComponents.push_back(provider);
}

void DebugGUIManager::UnregisterGUI(const Ref<Component>& provider) { std::erase(registeredComponents, provider); }

bool DebugGUIManager::SwitchGUIEnableState() {
    // Tested before the flip: when the list is about to appear, the active provider is dropped, as
    // DrawGUI would otherwise go on drawing it instead of the list.
    if (!isMainGUIVisible) activeGUIBehavior = nullptr;
    isMainGUIVisible = !isMainGUIVisible;
    return isMainGUIVisible;
}

void DebugGUIManager::CollectAllDebugGUIs() {
    for (const Ref<Component>& component : Scenes::AllComponents(Search::ActiveOnly))
        if (component->IsEnabled() && component->Type().FindMethod("OnDebugGUI")) RegisterGUI(component);
}

void DebugGUIManager::HandleKeyboardInput() {
    if (Input::KeyPressed(Key::Tab)) SwitchGUIEnableState();
}

void DebugGUIManager::Activate(const Ref<Component>& provider) {
    isMainGUIVisible = false;
    activeGUIBehavior = provider;
}

void DebugGUIManager::OnFrame() {
    int down = 0;
    for (const Touch& touch : Input::Touches()) down += touch.IsDown() ? 1 : 0;
    // lastTouchCount works as a latch. The fourth finger toggles once and sets it; holding on does
    // nothing more, and falling to three fingers or fewer clears it for the next gesture.
    if (down > 3 && lastTouchCount <= 0) {
        lastTouchCount = down;
        SwitchGUIEnableState();
    } else if (lastTouchCount > 3 && down <= 3) {
        lastTouchCount = 0;
    }
}

void DebugGUIManager::DrawGUI() {
    if (activeGUIBehavior) {
        if (activeGUIBehavior->Type().FindMethod("OnDebugGUI")) activeGUIBehavior->CallMethod("OnDebugGUI");
        return;
    }
    const float height = isMainGUIVisible ? mgrWindowRect.height : 40;
    // The position is set just when the window appears and read back below, so dragging works; the
    // size is set each frame because it follows the list's visibility.
    ImGui::SetNextWindowPos({mgrWindowRect.x, mgrWindowRect.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({mgrWindowRect.width, height});
    ImGui::Begin("Debug GUI Manager###debugguimanager", nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
    const ImVec2 at = ImGui::GetWindowPos();
    mgrWindowRect.x = at.x;
    mgrWindowRect.y = at.y;
    if (!isMainGUIVisible) {
        ImGui::TextUnformatted("Touch with 4 fingers...");
    } else {
        const ImVec2 size{mgrWindowRect.width - 70, 40};
        if (ImGui::Button("Close", size)) isMainGUIVisible = false;
        if (ImGui::Button("Collect Debug GUIs", size)) CollectAllDebugGUIs();
        ImGui::Dummy(size);
        // Empty references go first, since the loop below dereferences each provider.
        std::erase_if(registeredComponents, [](const Ref<Component>& provider) { return !provider; });
        // The loop runs over a copy, so a change to the registered list during it cannot upset the
        // iteration.
        for (const Ref<Component>& provider : std::vector(registeredComponents)) {
            // Buttons are labelled with object names, which may repeat; the pointer as ID keeps
            // them apart.
            ImGui::PushID(provider.Peek());
            if (ImGui::Button(provider->Object().Name().c_str(), size)) Activate(provider);
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void DebugGUIManagerPass::OnGUI() {
    if (const Ref<DebugGUIManager> manager = GetComponent<DebugGUIManager>()) manager->DrawGUI();
}
