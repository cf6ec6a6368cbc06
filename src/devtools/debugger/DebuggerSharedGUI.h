#pragma once

#include <imgui.h>

#include <map>
#include <string>
#include <vector>

#include "core/console/ArgumentParser.h"
#include "engine/base/Color.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Key.h"

namespace Quarvel::Vantle::Debugger {

class GUIScrollWindowBase;

/// The look that the debugger's windows share; a copy for each window.
struct GUISkin {
    float fontScale = 1;
    Color windowColor{0.08f, 0.09f, 0.16f, 0.92f};
    bool wordWrap = true;
    /// Styles beyond the usual ones, by name, each with the width it takes with no content.
    std::map<std::string, float> customStyles;
};

/// The root's scene object, for the windows that commands add to it and remove; set by the running root.
SceneObject* DebuggerRootObject();
void SetDebuggerRootObject(SceneObject* object);

inline ImVec4 ToImGui(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// A window drawn over the game that is not a window to the player: no frame, no input, no focus.
inline constexpr ImGuiWindowFlags overlayWindowFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

/// The debugger windows' shared skin and their registry, and the show and hide commands of window components.
class DebuggerSharedGUI {
public:
    static void SetSharedSkin(const GUISkin* skin);
    static std::optional<GUISkin> GetSkinInstance();
    /// The pointer in GUI coordinates: from the top left, y down.
    static Vec2 MousePosition();
    static void RegisterGUIWindow(GUIScrollWindowBase& window);
    static void UnRegisterGUIWindow(GUIScrollWindowBase& window);
    static bool IsPointInGUI(Vec2 point);

    /// The window of that class on the root, if there is one.
    template <class T>
    static Ref<T> FindWindow() {
        SceneObject* root = DebuggerRootObject();
        return root ? root->GetComponent<T>() : nullptr;
    }
    template <class T>
    static bool IsVisible() {
        const Ref<T> component = FindWindow<T>();
        return component && component->IsEnabled();
    }
    template <class T>
    static void Show() {
        SceneObject* root = DebuggerRootObject();
        if (!root) return;
        if (const Ref<T> component = root->GetComponent<T>())
            component->SetEnabled(true);
        else
            root->AddComponent<T>();
    }
    template <class T>
    static void Hide() {
        SceneObject* root = DebuggerRootObject();
        if (!root) return;
        if (const Ref<T> component = root->GetComponent<T>()) component->RemoveComponentNow();
    }
    /// Without words, or with neither "show" nor "hide", toggles.
    template <class T>
    static std::string CommandShowHide(const std::vector<std::string>& argv, const std::string& typeName) {
        bool show = !IsVisible<T>();
        if (argv.size() > 1) {
            ArgumentParser parser;
            parser.AddFlag("show");
            parser.AddFlag("hide");
            parser.ParseArgs(argv);
            if (parser.GetFlag("show"))
                show = true;
            else if (parser.GetFlag("hide"))
                show = false;
        }
        if (show)
            Show<T>();
        else
            Hide<T>();
        return fmt::format(fmt::runtime(show ? "{0} enabled" : "{0} disabled"), typeName);
    }

private:
    static inline std::optional<GUISkin> _sharedSkin;
    static inline std::vector<Ref<GUIScrollWindowBase>> _registeredWindows;
};

/// Which corners of the screen the fingers are in.
enum class Corners {
    None = 0,
    BottomLeft = 1,
    BottomRight = 2,
    TopLeft = 4,
    TopRight = 8,
    Bottom = 3,
    Left = 5,
    Right = 10,
    Top = 12,
    All = 15
};

namespace GUIInput {
/// True when every corner of the mask has a finger in its outer fifth of the screen.
bool GetCornerTouch(Corners cornerMask);
}  // namespace GUIInput

/// Colours to and from hexadecimal text.
namespace ColorConverter {
/// The digit of 0 to 15; an empty text for anything else.
std::string GetHex(int num);
/// -1 for anything but "0" to "9" and "A" to "F".
int HexToInt(char hexChar);
std::string RGBToHex(const Color& color);
/// "RRGGBB" or "RRGGBBAA"; a digit that is missing or not hexadecimal reads as 0.
Color HexToRGB(std::string_view color);
}  // namespace ColorConverter

}  // namespace Quarvel::Vantle::Debugger
