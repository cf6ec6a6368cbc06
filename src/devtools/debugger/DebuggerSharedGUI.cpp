#include "devtools/debugger/DebuggerSharedGUI.h"

#include <imgui.h>

#include "devtools/debugger/GUIScrollWindowBase.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace Quarvel::Vantle::Debugger {

namespace {
Ref<SceneObject> rootObject;
}  // namespace

SceneObject* DebuggerRootObject() { return rootObject ? rootObject.operator->() : nullptr; }

void SetDebuggerRootObject(SceneObject* object) { rootObject = object; }

void DebuggerSharedGUI::SetSharedSkin(const GUISkin* skin) {
    if (skin) _sharedSkin = *skin;
}

std::optional<GUISkin> DebuggerSharedGUI::GetSkinInstance() { return _sharedSkin; }

Vec2 DebuggerSharedGUI::MousePosition() {
    const Vec2 pointer = Input::PointerPosition();
    return {pointer.x, static_cast<float>(Screen::Height()) - pointer.y};
}

void DebuggerSharedGUI::RegisterGUIWindow(GUIScrollWindowBase& window) {
    if (std::ranges::find(_registeredWindows, Ref<GUIScrollWindowBase>(window)) != _registeredWindows.end()) {
        Log::Warning("This window has already been registered.");
        return;
    }
    _registeredWindows.emplace_back(window);
}

void DebuggerSharedGUI::UnRegisterGUIWindow(GUIScrollWindowBase& window) {
    const auto entry = std::ranges::find(_registeredWindows, Ref<GUIScrollWindowBase>(window));
    if (entry == _registeredWindows.end()) {
        Log::Warning("This window has not been registed.");
        return;
    }
    _registeredWindows.erase(entry);
}

bool DebuggerSharedGUI::IsPointInGUI(Vec2 point) {
    std::erase_if(_registeredWindows, [](const Ref<GUIScrollWindowBase>& window) { return !window; });
    for (auto window = _registeredWindows.rbegin(); window != _registeredWindows.rend(); ++window)
        if ((*window)->visible() && (*window)->windowRect().Contains(point)) return true;
    return false;
}

bool GUIInput::GetCornerTouch(Corners cornerMask) {
    const Vec2 size = Screen::Size();
    int corners = 0;
    for (const Touch& touch : Input::Touches()) {
        if (!touch.IsDown()) continue;
        const Vec2 p = touch.position;
        const bool left = p.x<0.2f * size.x, right = p.x> 0.8f * size.x;
        const bool bottom = p.y<0.2f * size.y, top = p.y> 0.8f * size.y;
        if (left && bottom) corners |= static_cast<int>(Corners::BottomLeft);
        if (right && bottom) corners |= static_cast<int>(Corners::BottomRight);
        if (left && top) corners |= static_cast<int>(Corners::TopLeft);
        if (right && top) corners |= static_cast<int>(Corners::TopRight);
    }
    const int mask = static_cast<int>(cornerMask);
    return (corners & mask) == mask;
}

std::string ColorConverter::GetHex(int num) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    return num >= 0 && num < 16 ? std::string(1, digits[num]) : std::string();
}

int ColorConverter::HexToInt(char hexChar) {
    if (hexChar >= '0' && hexChar <= '9') return hexChar - '0';
    if (hexChar >= 'A' && hexChar <= 'F') return hexChar - 'A' + 10;
    return -1;
}

std::string ColorConverter::RGBToHex(const Color& color) {
    std::string text;
    for (const float component : {color.r, color.g, color.b}) {
        const float v = component * 255;
        text += GetHex(static_cast<int>(std::floor(v / 16)) % 16) + GetHex(static_cast<int>(std::lround(v)) % 16);
    }
    const long alpha = std::lround(color.a * 255);
    return text + GetHex(static_cast<int>(alpha / 16) % 16) + GetHex(static_cast<int>(alpha % 16));
}

Color ColorConverter::HexToRGB(std::string_view color) {
    const std::string upper = Strings::ToUpper(color);
    const auto pair = [&](std::size_t at) {
        const auto digit = [&](std::size_t i) { return i < upper.size() ? std::max(HexToInt(upper[i]), 0) : 0; };
        return static_cast<float>(digit(at) * 16 + digit(at + 1)) / 255;
    };
    return {pair(0), pair(2), pair(4), upper.size() == 8 ? pair(6) : 1.0f};
}

}  // namespace Quarvel::Vantle::Debugger
