#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/console/CLIAttributes.h"
#include "devtools/debugger/Module.h"

namespace Quarvel::Vantle::Debugger::Modules::Profiler {

/// Samples memory by kind of resource; its command prints one sample. The engine keeps no profiler of its own to
/// switch on while the module is loaded: a sample reads what is loaded when it is asked.
class Profiler : public Module {
public:
    /// Byte counts; 64-bit, since a game's pictures alone can pass two gigabytes.
    struct MemorySample {
        std::int64_t Texture = 0, Shader = 0, Material = 0, Mesh = 0, Font = 0, AssetBundle = 0;
        std::int64_t SceneObjects = 0, Behaviours = 0, Audio = 0, Animation = 0;
        std::int64_t ManagedHeap = 0, ManagedUsed = 0, Total = 0;

        std::int64_t ManagedFree() const { return ManagedHeap - ManagedUsed; }
        std::int64_t Other() const;
        std::string ToString() const;
        static MemorySample GrabSample();
    };

    /// "profiler.memory": an instance command, which nothing registers in the game.
    std::string CommandMemory(const std::vector<std::string>& argv);
    /// The lines the command writes, for a sample.
    static std::vector<std::string> MemoryLines(const MemorySample& sample);
    static const CLIInstanceCommand<Profiler> cliCommands[1];
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Profiler

/// The device's free storage; nothing in the game asks it.
namespace MemoryCheckPlugin {
/// Free space where the player's folder lies.
std::int64_t getExternalAvailableSpaceInBytes();
inline std::int64_t getUsedMemoryInBytes() { return 0; }
inline std::int64_t getAvailableVirtualMemoryInBytes() { return 0; }
}  // namespace MemoryCheckPlugin
