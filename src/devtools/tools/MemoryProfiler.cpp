#include "devtools/tools/MemoryProfiler.h"

#include <imgui.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

REGISTER_TYPE(MemoryProfiler, GuiComponent);

namespace {

using Resource = ProfilerResourcesGroup::Resource;

ProfilerResourcesGroup::Collector AssetsOfKind(std::string_view kind) {
    return [kind] {
        std::vector<Resource> found;
        Assets::ForEachLoaded([&](std::string_view assetKind, const Asset& asset) {
            if (assetKind == kind) found.push_back({&asset, asset.Name(), asset.RuntimeBytes()});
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
            found.push_back({sprite->GetTexture().get(), asset.Name(), asset.RuntimeBytes()});
    });
    return found;
}

void AddObjects(const Ref<SceneObject>& object, std::vector<Resource>& found) {
    found.push_back({object.Peek(), object->Name(), static_cast<std::int64_t>(sizeof(SceneObject))});
    for (const Ref<SceneObject>& child : object->Children()) AddObjects(child, found);
}

std::vector<Resource> SceneObjects() {
    std::vector<Resource> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) AddObjects(root, found);
    return found;
}

constexpr ImGuiWindowFlags windowFlags =
    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse;

}  // namespace

void ProfilerResourcesGroup::CreateResourcesSnapshot() {
    lastFrameProfilerInfoUpdated = -1;
    Update(true, false);
}

void ProfilerResourcesGroup::Update(bool createSnapshot, bool filterOutSnapshot) {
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

std::string MemoryProfiler::FormatBytesSize(std::int64_t bytes) {
    const auto shortest = [](double value, const char* unit) {
        std::string text = fmt::format("{:.2f}", value);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text + " " + unit;
    };
    const auto b = static_cast<double>(bytes);
    if (bytes >= 1073741824) return shortest(b / 1073741824, "GB");
    if (bytes >= 1048576) return shortest(b / 1048576, "MB");
    if (bytes >= 1024) return shortest(b / 1024, "KB");
    if (bytes == 0) return "0 B";
    return shortest(b, "B");
}

void MemoryProfiler::OnWake() {
    if (instance && instance.Peek() != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Texture", &Textures));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("AudioClip", AssetsOfKind("audio")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Mesh", AssetsOfKind("mesh")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("Material", AssetsOfKind("material")));
    listResourceGroups.push_back(std::make_unique<ProfilerResourcesGroup>("SceneObject", &SceneObjects));
}

void MemoryProfiler::OnGUI() {
    DrawToggle();
    DrawSummary();
    DrawDetails();
}

void MemoryProfiler::DrawToggle() {
    if (!toggleVisible) return;
    // At the left edge, between the game's panels there, and with no backing to hide what lies behind.
    ImGui::SetNextWindowPos({0, static_cast<float>(Screen::Height()) * 0.72f}, ImGuiCond_Always);
    ImGui::Begin("###memorytoggle", nullptr, windowFlags | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground);
    ImGui::Dummy({0, 10});
    if (ImGui::Button("Memory Profiler")) {
        summaryVisible = true;
        toggleVisible = false;
    }
    ImGui::Dummy({0, 10});
    ImGui::End();
}

void MemoryProfiler::DrawSummary() {
    if (!summaryVisible) return;
    const std::string title = fmt::format("Resources Total: {0}###memorysummary", FormatBytesSize(totalGroupsMemory));
    totalGroupsMemory = 0;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_Appearing);
    ImGui::Begin(title.c_str(), nullptr, windowFlags);
    for (const auto& group : listResourceGroups) {
        ImGui::PushID(group.get());
        bool enabled = group->IsEnabled();
        if (ImGui::Checkbox(group->GroupTypeName().c_str(), &enabled)) group->SetEnabled(enabled);
        if (group->IsEnabled()) {
            group->UpdateProfilerInfo();
            totalGroupsMemory += group->GroupMemSize();
            ImGui::SameLine(170);
            const std::string button =
                fmt::format("({0} -> {1})", group->NumResources(), FormatBytesSize(group->GroupMemSize()));
            if (ImGui::Button(button.c_str())) {
                shownGroup = group.get();
                detailsVisible = true;
                summaryVisible = false;
                ImGui::PopID();
                break;
            }
        }
        ImGui::Dummy({0, 5});
        ImGui::PopID();
    }
    const struct mallinfo2 heap = mallinfo2();
    ImGui::Text("Heap used: %s", FormatBytesSize(static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)).c_str());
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
        summaryVisible = false;
        toggleVisible = true;
    }
    ImGui::End();
}

void MemoryProfiler::DrawDetails() {
    if (!detailsVisible || !shownGroup) return;
    shownGroup->UpdateProfilerInfo();
    const std::string title =
        fmt::format(fmt::runtime(shownGroup->FilterSnapshotResources() ? "{0} - (New) Total Memory: {1}###memorydetails"
                                                                       : "{0} - Total Memory: {1}###memorydetails"),
                    shownGroup->GroupTypeName(), FormatBytesSize(shownGroup->GroupMemSize()));
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_Appearing);
    ImGui::Begin(title.c_str(), nullptr, windowFlags);
    ImGui::BeginChild("list", {0.4f * w, 0.75f * h}, true);
    for (const auto& [name, bytes] : shownGroup->ResourcesInfo()) {
        if (name.empty())
            ImGui::TextColored({0.4f, 1, 0.4f, 1}, "%s -> (MemAllocated)", FormatBytesSize(bytes).c_str());
        else
            ImGui::Text("%s -> %s", FormatBytesSize(bytes).c_str(), name.c_str());
    }
    ImGui::EndChild();
    if (ImGui::Button("Show New MemAllocs")) {
        shownGroup->CreateResourcesSnapshot();
        shownGroup->ClearListing();
        shownGroup->SetFilterSnapshotResources(true);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Show All")) {
        shownGroup->ClearResourcesSnapshot();
        shownGroup->SetFilterSnapshotResources(false);
    }
    ImGui::SameLine(0, 10);
    if (ImGui::Button("Close")) {
        detailsVisible = false;
        summaryVisible = true;
    }
    ImGui::End();
}
