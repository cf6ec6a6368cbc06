#pragma once

#include "engine/gui/ImmediateGui.h"

namespace Quarvel::Vantle::BuildTools {

/// The whole build label in the bottom-left corner, for testers to read on every screen and in screenshots.
class UIVersion : public GuiComponent {
public:
    /// In a development build, when there is none yet: a label that survives scene loads.
    static void InitializeUIVersion();
    static UIVersion* Instance() { return _instance.Peek(); }

    std::string ToggleVisibility(const std::vector<std::string>& argv);
    void RegsiterCommands();
    void UnregisterCommands();
    const std::string& Label() const { return _buildInfoLabel; }

    void OnGUI() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    static inline Ref<UIVersion> _instance;
    std::string _buildInfoLabel = "AppId-0.0.0.0+unknown.xxxxxxx.DEV";
    bool _commandsRegistered = false;
};

}  // namespace Quarvel::Vantle::BuildTools
