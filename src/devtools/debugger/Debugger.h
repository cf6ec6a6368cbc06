#pragma once

#include "devtools/debugger/DebuggerSharedGUI.h"
#include "engine/world/Component.h"

namespace Quarvel::Vantle::Debugger {

/// The root of the in-game debugger: starts its modules, skin, commands and buttons, in that order, and keeps its
/// object across scenes. It removes itself from a production build, and wherever its strip setting is on.
class Debugger : public Component {
public:
    static void Describe(TypeBuilder<Debugger>& type);

    static Debugger* Instance() { return _instance ? _instance.operator->() : nullptr; }

    GUISkin _sharedSkin;
    bool _stripInRelease = true;

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Ref<Debugger> _instance;
};

/// Puts the debugger's root, with its module manager, console and command panel, into the running game.
void InstallDebugger();

}  // namespace Quarvel::Vantle::Debugger
