#include "devtools/tools/MemoryProfiler.h"

#include <imgui.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

REGISTER_TYPE(MemoryProfiler, GuiComponent);

namespace {

using Resource = ProfilerResourcesGroup::Resource;

std::uint64_t Bytes(const Asset& asset) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(asset.RuntimeBytes(), 0));
}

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
        if (seen.insert(sprite->GetTexture().get()).second)
            found.push_back({sprite->GetTexture().get(), asset.Name(), Bytes(asset)});
    });
    return found;
}

void AddObjects(const Ref<SceneObject>& object, std::vector<Resource>& found) {
    found.push_back({object.Peek(), object->Name(), sizeof(SceneObject)});
    for (const Ref<SceneObject>& child : object->Children()) AddObjects(child, found);
}

std::vector<Resource> SceneObjects() {
    std::vector<Resource> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) AddObjects(root, found);
    return found;
}

constexpr ImGuiWindowFlags fixedFlags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse;

int nextWindowId = 1;

/// A size in a unit: the pattern's "{0:##.##}" becomes the number with at most two decimals and no trailing zeros.
std::string WithUnit(std::string_view pattern, double value) {
    std::string number = fmt::format("{:.2f}", value);
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    std::string text(pattern);
    text.replace(0, std::string_view("{0:##.##}").size(), number);
    return text;
}

}  // namespace

void ProfilerResourcesGroup::CreateResourcesSnapshot() {
    lastFrameProfilerInfoUpdated = -1;
    InternalUpdateProfilerInfo(true, false);
}

void ProfilerResourcesGroup::InternalUpdateProfilerInfo(bool createSnapshot, bool filterOutSnapshot) {
    if (Time::Frame() == lastFrameProfilerInfoUpdated) return;
    lastFrameProfilerInfoUpdated = Time::Frame();
    const std::vector<Resource> all = collect();
    if (createSnapshot) {
        snapshot.clear();
        for (const Resource& resource : all) snapshot.insert(resource.id);
        return;
    }
    count = static_cast<int>(all.size());
    listing.clear();
    total = 0;
    for (const Resource& resource : all) {
        if (filterOutSnapshot && snapshot.contains(resource.id)) continue;
        listing.emplace_back(std::string(Strings::Trim(resource.name)), resource.bytes);
        total += resource.bytes;
    }
}

std::string MemoryProfiler::FormatBytesSize(std::uint64_t bytes) {
    const auto b = static_cast<double>(bytes);
    if (bytes >= 1073741824) return WithUnit("{0:##.##} GB", b / 1073741824);
    if (bytes >= 1048576) return WithUnit("{0:##.##} MB", b / 1048576);
    if (bytes >= 1024) return WithUnit("{0:##.##} KB", b / 1024);
    if (bytes == 0) return "0 B";
    return WithUnit("{0:##.##} B", b);
}

CustomGUIWindow::CustomGUIWindow() : windowId(nextWindowId++) {}

void CustomGUIWindow::DrawWindow() {
    if (!isVisible || !windowDrawHandler) return;
    const std::string label = title + "###" + Identity();
    ImGuiWindowFlags flags = fixedFlags | extraLayoutOptions;
    if (useAutoLayout) {
        flags |= ImGuiWindowFlags_AlwaysAutoResize;
        ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Appearing);
    } else {
        ImGui::SetNextWindowPos({windowRect.x, windowRect.y}, ImGuiCond_Always);
        ImGui::SetNextWindowSize({windowRect.width, windowRect.height}, ImGuiCond_Always);
    }
    if (ImGui::Begin(label.c_str(), nullptr, flags)) windowDrawHandler(0);
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    windowRect = {position.x, position.y, size.x, size.y};
    ImGui::End();
}

ToggleWindow::ToggleWindow(MemoryProfiler& parent) : parent(&parent) {
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    // At the left edge, between the game's panels there, and with no backing to hide what lies behind.
    extraLayoutOptions = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground;
    isVisible = true;
}

void ToggleWindow::DrawWindowOverride(int) {
    ImGui::BeginGroup();
    ImGui::Dummy({0, 10});
    if (ImGui::Button("Memory Profiler")) {
        parent->Summary().isVisible = true;
        isVisible = false;
    }
    ImGui::Dummy({0, 10});
    ImGui::EndGroup();
}

SummaryWindow::SummaryWindow(MemoryProfiler& parent, std::vector<std::unique_ptr<ProfilerResourcesGroup>>& groups)
    : parent(&parent), listResourceGroups(&groups) {
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    windowRect = {10, 10, 0, 0};
}

void SummaryWindow::DrawWindowOverride(int) {
    for (const auto& group : *listResourceGroups) {
        ImGui::PushID(group.get());
        bool enabled = group->IsEnabled();
        if (ImGui::Checkbox(group->GroupTypeName().c_str(), &enabled)) group->SetEnabled(enabled);
        if (group->IsEnabled()) {
            group->UpdateProfilerInfo();
            totalGroupsMemory += group->GroupMemSize();
            ImGui::SameLine(190);
            const std::string button = fmt::format("({0} -> {1})", group->NumResources(),
                                                   MemoryProfiler::FormatBytesSize(group->GroupMemSize()));
            if (ImGui::Button(button.c_str())) {
                DetailsWindow& details = parent->Details();
                details.userObject = group.get();
                details.isVisible = true;
                isVisible = false;
                ImGui::PopID();
                return;
            }
        }
        ImGui::Dummy({0, 5});
        ImGui::PopID();
    }
    const struct mallinfo2 heap = mallinfo2();
    ImGui::Text("Heap used: %s", MemoryProfiler::FormatBytesSize(heap.uordblks + heap.hblkhd).c_str());
    ImGui::Dummy({0, 25});
    if (ImGui::Button("Unload Unused Assets")) Assets::ReleaseUnused();
    ImGui::Dummy({0, 10});
    // Memory here is released as it goes: there is nothing to collect but what no one holds.
    if (ImGui::Button("Garbage Collect")) {
        Assets::ReleaseUnused();
        malloc_trim(0);
    }
    ImGui::Dummy({0, 10});
    if (ImGui::Button("Close")) {
        isVisible = false;
        parent->Toggle().isVisible = true;
    }
}

DetailsWindow::DetailsWindow(MemoryProfiler& parent) : parent(&parent) {
    windowDrawHandler = [this](int id) { DrawWindowOverride(id); };
    title = "Memory Details";
    windowRect = {10, 10, 0, 0};
}

void DetailsWindow::DrawWindowOverride(int) {
    ProfilerResourcesGroup* group = userObject;
    if (!group) return;
    ImGui::BeginChild("list", {0.4f * screenRect.width, 0.75f * screenRect.height}, true);
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollY(detailsWinScroll.y);
    for (const auto& [name, bytes] : group->ResourcesInfo()) {
        if (name.empty())
            ImGui::TextColored({0.4f, 1, 0.4f, 1}, "%s",
                               fmt::format("{0} -> (MemAllocated)", MemoryProfiler::FormatBytesSize(bytes)).c_str());
        else
            ImGui::TextUnformatted(fmt::format("{0} -> {1}", MemoryProfiler::FormatBytesSize(bytes), name).c_str());
    }
    detailsWinScroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    if (ImGui::Button("Show New MemAllocs")) {
        group->CreateResourcesSnapshot();
        group->ClearListing();
        group->SetFilterSnapshotResources(true);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Show All")) {
        group->ClearResourcesSnapshot();
        group->SetFilterSnapshotResources(false);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Close")) {
        isVisible = false;
        parent->Summary().isVisible = true;
    }
}

void MemoryProfiler::OnWake() {
    if (instance && instance.Peek() != this) {
        Object().Destroy();
        return;
    }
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
    profilerWindow->title = fmt::format("Resources Total: {0}", FormatBytesSize(profilerWindow->totalGroupsMemory));
    profilerWindow->totalGroupsMemory = 0;
    profilerWindow->DrawWindow();

    detailsWindow->screenRect = screenRect;
    if (ProfilerResourcesGroup* group = detailsWindow->userObject; group && detailsWindow->isVisible) {
        group->UpdateProfilerInfo();
        detailsWindow->title =
            fmt::format(fmt::runtime(group->FilterSnapshotResources() ? "{0} - (New) Total Memory: {1}"
                                                                      : "{0} - Total Memory: {1}"),
                        group->GroupTypeName(), FormatBytesSize(group->GroupMemSize()));
    }
    detailsWindow->DrawWindow();
}
