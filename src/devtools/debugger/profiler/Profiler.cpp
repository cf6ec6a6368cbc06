/*
 * Measures the process's memory by kind of resource and prints it as a table. GrabSample walks the
 * loaded assets, the components and the entities, then asks the allocator and the system for their
 * totals; MemoryLines turns such a sample into text, and CommandMemory logs it line by line. Each
 * sample is taken afresh, and no state is kept between two of them. The free storage query at the
 * end stands apart from the sampling.
 */
#include "devtools/debugger/profiler/Profiler.h"

#include <malloc.h>

#include <fstream>

#include "core/console/CLI.h"
#include "core/extensions/ScalarExtensions.h"
#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Paths.h"
#include "engine/world/World.h"

namespace Quarvel::Vantle::Debugger::Modules::Profiler {

namespace {

const ModuleDeclaration profilerDeclaration("Quarvel.Vantle.Debugger.Modules.Profiler.Profiler",
                                            [] { return std::make_unique<Profiler>(); });

using Core::Extensions::ScalarExtensions::ToFileSize;

/// What the process holds in memory, from the system's own count.
std::int64_t ResidentBytes() {
    // The first two numbers in statm are the program's whole size and its resident part, both in
    // pages. The first is read just to reach the second.
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // A page is taken as 4096 bytes: 25600 resident pages give 104857600 bytes. The 0 returned
    // above on a failed read makes MemoryLines leave its share column empty.
    return resident * 4096;
}

}  // namespace

const CLIInstanceCommand<Profiler> Profiler::cliCommands[1] = {
    {"profiler.memory", "Prints the current memory usage (as reported by the vantle profiler)",
     &Profiler::CommandMemory},
};

// What remains of Total once the named kinds are taken off. ManagedUsed is not subtracted, being a
// part of ManagedHeap. The kinds are counted by other means than Total, so the result can be
// negative, as it is when Total could not be read and stays 0.
std::int64_t Profiler::MemorySample::Other() const {
    return Total - Texture - Shader - Material - SceneObjects - Mesh - Behaviours - Audio - Animation - Font -
           AssetBundle - ManagedHeap;
}

std::string Profiler::MemorySample::ToString() const {
    return fmt::format(
        "Memory [total {0}, texture {1}, shader {2}, material {3}, scene objects {4}, mesh {5}, "
        "behaviours {6}, audio {7}, animation {8}, other {9}]",
        ToFileSize(Total), ToFileSize(Texture), ToFileSize(Shader), ToFileSize(Material), ToFileSize(SceneObjects),
        ToFileSize(Mesh), ToFileSize(Behaviours), ToFileSize(Audio), ToFileSize(Animation), ToFileSize(Other()));
}

Profiler::MemorySample Profiler::MemorySample::GrabSample() {
    MemorySample sample;
    // Kinds that no branch names add to no field. Shader and AssetBundle are not filled by this
    // method and keep their 0.
    Assets::ForEachLoaded([&](std::string_view kind, const Asset& asset) {
        const std::int64_t bytes = asset.RuntimeBytes();
        if (kind == "sprite" || kind == "pixels")
            sample.Texture += bytes;
        else if (kind == "material")
            sample.Material += bytes + static_cast<std::int64_t>(sizeof(asset));
        else if (kind == "mesh")
            sample.Mesh += bytes;
        else if (kind == "audio" || kind == "sound")
            sample.Audio += bytes + static_cast<std::int64_t>(sizeof(asset));
        else if (kind == "clip" || kind == "animator")
            sample.Animation += bytes + static_cast<std::int64_t>(sizeof(asset));
        else if (kind == "font")
            sample.Font += bytes;
    });
    for (const Ref<Component>& component : Scenes::AllComponents(Search::IncludeInactive))
        sample.Behaviours += static_cast<std::int64_t>(sizeof(*component));
    sample.SceneObjects =
        static_cast<std::int64_t>(World::CountEntities()) * static_cast<std::int64_t>(sizeof(SceneObject));
    // `arena` is the heap space outside mapped blocks, `hblkhd` the mapped blocks and `uordblks`
    // the part of the arena in use. Mapped blocks count as used in full, so they cancel out in
    // ManagedFree: with 100, 40 and 70, the heap is 140, used 110 and free 30.
    const struct mallinfo2 heap = mallinfo2();
    sample.ManagedHeap = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
    sample.ManagedUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    sample.Total = ResidentBytes();
    return sample;
}

std::vector<std::string> Profiler::MemoryLines(const MemorySample& sample) {
    const auto row = [&](std::string_view pattern, std::int64_t bytes) {
        // No share of nothing: a total that could not be read leaves the column empty.
        const std::string share =
            sample.Total > 0
                ? fmt::format("{:.2f}%", 100.0 * static_cast<double>(bytes) / static_cast<double>(sample.Total))
                : "";
        // Both columns are padded, the size to 15 characters and the share to 7, so rows line up
        // even with an empty share. 25 bytes of 200 give " 12.50%". The pattern arrives as an
        // argument, which is why it needs fmt::runtime.
        return fmt::format(fmt::runtime(pattern), fmt::format("{:<15}", ToFileSize(bytes)),
                           fmt::format("{:>7}", share));
    };
    const std::string rule = "----------------------------------------";
    return {"Memory",
            rule,
            row("Texture:        {0} {1}", sample.Texture),
            row("Shader:         {0} {1}", sample.Shader),
            row("Material:       {0} {1}", sample.Material),
            row("SceneObjects:   {0} {1}", sample.SceneObjects),
            row("Mesh:           {0} {1}", sample.Mesh),
            row("Behaviours:     {0} {1}", sample.Behaviours),
            row("Audio:          {0} {1}", sample.Audio),
            row("Animation:      {0} {1}", sample.Animation),
            row("Font:           {0} {1}", sample.Font),
            row("AssetBundle:    {0} {1}", sample.AssetBundle),
            row("HeapUsed:       {0} {1}", sample.ManagedUsed),
            row("HeapFree:       {0} {1}", sample.ManagedFree()),
            row("Other:          {0} {1}", sample.Other()),
            rule,
            fmt::format("Total:          {0}", ToFileSize(sample.Total))};
}

std::string Profiler::CommandMemory(const std::vector<std::string>&) {
    for (const std::string& line : MemoryLines(MemorySample::GrabSample()))
        DebuggerLogging::LogCmdOut("Module.Profiler", line);
    // The table has already gone to the log, so the command's own result is empty.
    return {};
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Profiler

std::int64_t MemoryCheckPlugin::getExternalAvailableSpaceInBytes() {
    // With an error code passed in, the query reports failure there instead of throwing; a failure
    // then reads as 0 bytes free.
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(Paths::Persistent(), error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}
