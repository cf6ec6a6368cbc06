#pragma once

#include <optional>

#include "devtools/debugger/DebuggerSharedGUI.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Key.h"

namespace Quarvel::Vantle::Debugger {

/// Base of every debugger window: its visibility, focus, rectangle and scrolling by drag.
class GUIScrollWindowBase : public GuiComponent {
public:
    static constexpr float kScrollThreshold = 20.0f;

    void SetVisible(bool b);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool visible() const { return _visible; }
    const Rect& windowRect() const { return _windowRect; }
    void RegisterWithSharedGUI() { DebuggerSharedGUI::RegisterGUIWindow(*this); }
    void UnregisterFromSharedGUI() { DebuggerSharedGUI::UnRegisterGUIWindow(*this); }
    /// Registers the window with the shared GUI and takes its skin, unless the window has one of its own.
    void JoinSharedGUI();
    std::optional<GUISkin> GetSharedSkin() const { return DebuggerSharedGUI::GetSkinInstance(); }
    /// Inside the window: dragging anywhere scrolls it.
    void ViewScroll();
    /// A handle in the bottom-right corner that resizes the window; no window uses it.
    void ResizeConsole();

    Ref<SceneObject> blocker;

protected:
    /// A window joins the shared GUI when it wakes, leaves it when it is destroyed, and answers its key every frame.
    void OnWake() override { JoinSharedGUI(); }
    void OnDestroy() override { UnregisterFromSharedGUI(); }
    void OnFrame() override { ToggleOnKey(); }
    /// The hidden gesture, run every frame: four corners at once, or the bottom-right corner held for 2 s.
    void RunTouchGesture();
    /// Shows or hides the window when its key is pressed.
    void ToggleOnKey();
    /// Begins the window at its rectangle; answers whether it is drawn.
    bool BeginWindow(const char* title, int id);
    void EndWindow();

    Rect _windowRect;
    bool _visible = false;
    bool _focused = false;
    bool _scrolling = false;
    bool _resize = false;
    Vec2 _origin{0};
    Vec2 _scroll{0};

    Key toggle = Key::F1;
    bool _multiTouch = false;
    bool _touchInputConsumed = false;
    float _touchTime = 0;
    std::optional<GUISkin> _skin;
};

}  // namespace Quarvel::Vantle::Debugger
