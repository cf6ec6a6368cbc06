#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/console/CLIAttributes.h"
#include "devtools/debugger/fps/FPS.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

/// Writes every measurement of the FPS module to a text file in the player's folder, with the scene loads between.
class FPSLog : public Module, public Tracked {
public:
    static std::filesystem::path GetLogPath();
    static std::string GetDeviceInfo();

    void Flag(const std::string& flag);
    void OnSample(float fps);
    std::string FlushCommand(const std::vector<std::string>& argv);
    static const CLIInstanceCommand<FPSLog> cliCommands[1];

    void OnLoad() override;
    void OnUnload() override;
    void OnLoadedLevel() override;
    void OnApplicationPause(bool paused) override;

private:
    friend struct FPSLogDeclaration;

    FPS* _fps = nullptr;
    std::optional<std::ofstream> _writer;
    int _count = 0;
    std::string _loadedLevel;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
