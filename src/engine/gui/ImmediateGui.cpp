/*
 * Runs ImGui once a frame and later replays its result into the engine's draw list. Components
 * enrol themselves when constructed; RunPass feeds the input in, calls each active one and has
 * ImGui build its draw data. Draw then turns that data into triangles, and the queries answer from
 * what the last pass left in GuiState. ImGui counts y from the top and the engine from the bottom,
 * so every position is flipped on its way across.
 */
#include "engine/gui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/Guarded.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeBuilder.h"
#include "engine/world/World.h"

REGISTER_TYPE(GuiComponent, Component);

namespace {

/// The GUI's own state, which lives and ends with the world.
struct GuiState {
    GuiState() {
        IMGUI_CHECKVERSION();
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // With no file names ImGui neither loads nor saves window layouts, and writes no log file.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        constexpr std::pair<ImGuiKey, Key> keys[] = {
            {ImGuiKey_Tab, Key::Tab},           {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
            {ImGuiKey_UpArrow, Key::Up},        {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
            {ImGuiKey_End, Key::End},           {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
            {ImGuiKey_Enter, Key::Enter},       {ImGuiKey_Escape, Key::Escape},  {ImGuiKey_Space, Key::Space},
            {ImGuiKey_KeyPadEnter, Key::Enter},
        };
        // ImGui looks its keys up through this map, as indices into KeysDown. FeedInput fills that
        // array by the value of Key, so the two must agree.
        for (const auto& [gui, key] : keys) io.KeyMap[gui] = static_cast<int>(key);
        ImGui::StyleColorsDark();
        ImGuiStyle& style = ImGui::GetStyle();
        style.WindowRounding = 6;
        style.FrameRounding = 4;
        style.ScrollbarSize = 18;
        style.WindowPadding = {10, 8};
        style.FramePadding = {8, 6};
        style.ItemSpacing = {8, 6};
        ImFontConfig font;
        font.SizePixels = 20;
        io.Fonts->AddFontDefault(&font);
    }
    ~GuiState() { ImGui::DestroyContext(context); }

    // Made at the first draw rather than in the pass, so passes that are never drawn need no
    // texture.
    void EnsureFontSprite() {
        if (fontSprite) return;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
                // The rows are turned upside down: with a height of 64, row 0 goes to row 63. Draw
                // flips v to match, so the two must change together.
                bitmap.Set(x, height - 1 - y, Pixel{p[0], p[1], p[2], p[3]});
            }
        fontSprite = Sprite::Create(Texture::Create(std::move(bitmap)), {0, 0});
    }

    ImGuiContext* context = nullptr;
    // In the order they were made. Refs that have gone empty are swept out at the start of each
    // pass.
    std::vector<Ref<GuiComponent>> components;
    AssetRef<Sprite> fontSprite;
    // Whether ImGui holds draw data of a last pass. While false, Draw and IsOverWindow do nothing.
    bool hasFrame = false;
    int drawCommands = 0;
    /// A field of the last pass was being typed in.
    bool isTyping = false;
    /// Escape went down while a field was typed in: its release belongs to the field too.
    bool holdsEscape = false;
};

GuiState& TheGui() { return WorldState<GuiState>(); }

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // ImGui requires a time step above zero, so a frame of no length is passed off as 0.1 ms.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = {ImmediateGui::PointerPosition().x, ImmediateGui::PointerPosition().y};
    io.MouseDown[0] = Input::PointerHeld(MouseButton::Left);
    io.MouseDown[1] = Input::PointerHeld(MouseButton::Right);
    io.MouseWheel = Input::WheelNotches();
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        io.KeysDown[key] = Input::KeyHeld(static_cast<Key>(key));
    io.KeyCtrl = Input::KeyHeld(Key::LeftControl);
    io.KeyShift = Input::KeyHeld(Key::LeftShift);
    io.KeyAlt = Input::KeyHeld(Key::LeftAlt);
    if (const std::string& typed = Input::TypedText(); !typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
}

/// Draws one component's windows. One that fails has what it left open closed, so that the frame still ends whole.
void DrawGuarded(GuiComponent& component) {
    const bool drew = Guarded("OnGUI", &component, [&] { component.OnGUI(); });
    // The null means that no callback is told what had to be closed.
    if (!drew) ImGui::ErrorCheckEndFrameRecover(nullptr);
}

void RunPass() {
    GuiState& state = TheGui();
    std::erase_if(state.components, [](const Ref<GuiComponent>& component) { return !component; });
    // A game without developer windows pays nothing for them.
    if (state.components.empty()) {
        state.hasFrame = false;
        state.isTyping = state.holdsEscape = false;
        return;
    }
    // Worked out before the new pass, because ImGui lets go of the field as soon as it sees
    // Escape, and isTyping turns false while the key is still down. The flag lasts until the first
    // pass that finds the key up, so a BackPressed asked earlier in that frame is still refused.
    state.holdsEscape = Input::KeyHeld(Key::Escape) && (state.holdsEscape || state.isTyping);
    ImGui::SetCurrentContext(state.context);
    ImGuiIO& io = ImGui::GetIO();
    FeedInput(io);
    // NewFrame requires a built font atlas. Asking for the pixels builds it; they themselves are
    // not needed until EnsureFontSprite.
    if (!io.Fonts->IsBuilt()) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ImGui::NewFrame();
    // A copy: a window may add or remove others while it draws.
    const std::vector<Ref<GuiComponent>> components = state.components;
    // Checked just before each call, since a window drawn earlier in this pass may have destroyed
    // or disabled a later component.
    for (const Ref<GuiComponent>& component : components)
        if (component && component->IsActiveAndEnabled()) DrawGuarded(*component);
    // Any active item counts, so a button held down or a slider being dragged takes the keyboard
    // as well as a text field.
    state.isTyping = ImGui::IsAnyItemActive();
    // Ends the frame and fills the draw data, which stays valid until the next NewFrame. Draw
    // relies on that.
    ImGui::Render();
    state.hasFrame = true;
    int commands = 0;
    if (const ImDrawData* data = ImGui::GetDrawData())
        for (int i = 0; i < data->CmdListsCount; ++i) commands += data->CmdLists[i]->CmdBuffer.Size;
    state.drawCommands = commands;
}

FRAME_STEP(Layout, RunPass);

}  // namespace

GuiComponent::GuiComponent() { TheGui().components.emplace_back(this); }

// On a screen 720 high, a pointer 700 above the bottom is 20 below the top.
Vec2 ImmediateGui::PointerPosition() {
    const Vec2 pointer = Input::PointerPosition();
    return {pointer.x, static_cast<float>(Screen::Height()) - pointer.y};
}

bool ImmediateGui::IsOverWindow(Vec2 point) {
    GuiState& state = TheGui();
    if (!state.hasFrame) return false;
    const ImVec2 at{point.x, static_cast<float>(Screen::Height()) - point.y};
    for (const ImGuiWindow* window : state.context->Windows) {
        // Hidden windows and those that take no input let the point through.
        if (!window->WasActive || window->Hidden || (window->Flags & ImGuiWindowFlags_NoInputs)) continue;
        if (window->ParentWindow) continue;
        if (window->Rect().Contains(at)) return true;
    }
    return false;
}

bool ImmediateGui::TakesKeyboard() {
    const GuiState& state = TheGui();
    return state.isTyping || state.holdsEscape;
}

int ImmediateGui::LastDrawCommandCount() { return TheGui().drawCommands; }

void ImmediateGui::Draw(DrawList& list) {
    GuiState& state = TheGui();
    if (!state.hasFrame) return;
    ImGui::SetCurrentContext(state.context);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return;
    state.EnsureFontSprite();
    const float height = static_cast<float>(Screen::Height());
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& commands = *data->CmdLists[n];
        // The vertices are converted once for each list, and all of its commands index into them.
        vertices.clear();
        for (const ImDrawVert& vertex : commands.VtxBuffer) {
            const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0},
                                {vertex.uv.x, 1 - vertex.uv.y},
                                {colour.x, colour.y, colour.z, colour.w}});
        }
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A command with a callback carries no triangles to draw.
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            // The clip is left, top, right, bottom, so the flip also swaps top and bottom. On a
            // height of 720, a clip from 100 to 300 down the screen becomes 420 to 620 up from the
            // bottom.
            list.PushClip(Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            indices.clear();
            // Indices count from the command's own first vertex: with a VtxOffset of 1000, index 5
            // means vertex 1005.
            for (unsigned i = 0; i < command.ElemCount; ++i)
                indices.push_back(static_cast<int>(command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i]));
            // One sprite serves every command, because ImGui's font atlas also holds the white
            // pixel that plain shapes are drawn with.
            list.AddTriangles(state.fontSprite.get(), vertices, indices);
            list.PopClip();
        }
    }
}
