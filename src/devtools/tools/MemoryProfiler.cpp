/*
 * Sorts loaded assets and scene objects into named resource groups and shows them in a toggle, a
 * summary and a details window. OnWake keeps a single instance across scenes and builds the
 * windows and groups. Each group is given a collector, a function that walks the loaded assets or
 * the scene tree and returns an address, a name and a byte count per resource. OnGUI sets the
 * titles and draws the windows, which OnWake must have built first.
 */
#include "devtools/tools/MemoryProfiler.h"

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

REGISTER_TYPE(MemoryProfiler, GuiComponent);

namespace {

using Resource = ProfilerResourcesGroup::Resource;

std::uint64_t Bytes(const Asset& asset) {
    // A negative size counts as 0; cast to unsigned as it is, -1 would become a number of about 18
    // quintillion.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(asset.RuntimeBytes(), 0));
}

// The returned function keeps only a view of the kind, so the text must outlive it; the string
// literals passed in OnWake do.
ProfilerResourcesGroup::Collector AssetsOfKind(std::string_view kind) {
    return [kind] {
        std::vector<Resource> found;
        Assets::ForEachLoaded([&](std::string_view assetKind, const Asset& asset) {
            // The record itself counts too: a clip holds only its length until a device reads its samples.
            if (assetKind == kind) found.push_back({&asset, asset.Name(), Bytes(asset) + sizeof(Asset)});
        });
        return found;
    };
}

/// Pictures are counted once each, however many sprites of their atlas are loaded.
std::vector<Resource> Textures() {
    std::vector<Resource> found;
    std::set<const void*> seen;
    Assets::ForEachLoaded([&](std::string_view kind, const Asset& asset) {
        const auto* sprite = dynamic_cast<const Sprite*>(&asset);
        if (kind != Sprite::kind || !sprite || !sprite->GetTexture()) return;
        // The entry's address is the texture's, while its name and size come from whichever of its
        // sprites is met first.
        if (seen.insert(sprite->GetTexture().get()).second)
            found.push_back({sprite->GetTexture().get(), asset.Name(), Bytes(asset)});
    });
    return found;
}

// Lists an object before its children, down the whole tree. The size is that of the SceneObject
// record alone, without its components.
void AddObjects(const Ref<SceneObject>& object, std::vector<Resource>& found) {
    found.push_back({object.Peek(), object->Name(), sizeof(SceneObject)});
    for (const Ref<SceneObject>& child : object->Children()) AddObjects(child, found);
}

std::vector<Resource> SceneObjects() {
    std::vector<Resource> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) AddObjects(root, found);
    return found;
}

/// A size in a unit: the pattern's "{0:##.##}" becomes the number with at most two decimals and no trailing zeros.
std::string WithUnit(std::string_view pattern, double value) {
    // Two decimals are always written, so the trimming of zeros stops at the point at the latest:
    // 1.50 becomes 1.5, and 100.00 becomes 100 and not 1.
    std::string number = fmt::format("{:.2f}", value);
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    std::string text(pattern);
    // Replaces the pattern's first characters without searching, so a pattern must begin with the
    // placeholder.
    text.replace(0, std::string_view("{0:##.##}").size(), number);
    return text;
}

}  // namespace

// Picks the largest unit that the size reaches: 1023 stays "1023 B", 1024 is "1 KB" and 1536 is
// "1.5 KB". The unit is chosen before rounding, so 1048575 reads "1024 KB".
std::string MemoryProfiler::FormatBytesSize(std::uint64_t bytes) {
    const auto b = static_cast<double>(bytes);
    if (bytes >= 1073741824) return WithUnit("{0:##.##} GB", b / 1073741824);
    if (bytes >= 1048576) return WithUnit("{0:##.##} MB", b / 1048576);
    if (bytes >= 1024) return WithUnit("{0:##.##} KB", b / 1024);
    if (bytes == 0) return "0 B";
    return WithUnit("{0:##.##} B", b);
}

void MemoryProfiler::OnWake() {
    // The first instance outlives its scene, so another one that wakes beside it destroys its own
    // object and builds nothing.
    if (instance && instance.Peek() != this) {
        Object().Destroy();
        return;
    }
    // Needed before the toggle window is placed, which uses the height: on a 1080-high screen it
    // sits at 777.6.
    screenRect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    instance = this;
    Object().KeepAcrossScenes();
    toggleWindow = std::make_unique<ToggleWindow>(*this);
    profilerWindow = std::make_unique<SummaryWindow>(*this, listResourceGroups);
    detailsWindow = std::make_unique<DetailsWindow>(*this);
    toggleWindow->windowRect = {0, screenRect.height * 0.72f, 0, 0};
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Texture", &Textures));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("AudioClip", AssetsOfKind("audio")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Mesh", AssetsOfKind("mesh")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Material", AssetsOfKind("material")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("SceneObject", &SceneObjects));
}

void MemoryProfiler::OnGUI() {
    screenRect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    toggleWindow->DrawWindow();

    profilerWindow->screenRect = screenRect;
    // The title is made before the total is set to zero, so it shows the sum left since the
    // previous pass.
    profilerWindow->title = fmt::format("Resources Total: {0}", FormatBytesSize(profilerWindow->totalGroupsMemory));
    profilerWindow->totalGroupsMemory = 0;
    profilerWindow->DrawWindow();

    detailsWindow->screenRect = screenRect;
    if (ProfilerResourcesGroup* group = detailsWindow->userObject; group && detailsWindow->isVisible) {
        // Refreshed only while the details are open, and before the title, which reads the group's
        // size.
        group->UpdateProfilerInfo();
        detailsWindow->title =
            fmt::format(fmt::runtime(group->FilterSnapshotResources() ? "{0} - (New) Total Memory: {1}"
                                                                      : "{0} - Total Memory: {1}"),
                        group->GroupTypeName(), FormatBytesSize(group->GroupMemSize()));
    }
    detailsWindow->DrawWindow();
}
