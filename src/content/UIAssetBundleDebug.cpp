/*
 * Draws the state of the content manager's bundles as one ImGui window. OnGUI has Compose rebuild
 * the texts and draws them only if it answers true. The texts pass between the two through static
 * members, so they hold what the latest Compose left, and all overlay objects share them. A
 * failure's error travels inside its line as a colour tag, which OnGUI cuts out again.
 */
#include "content/UIAssetBundleDebug.h"

#include <imgui.h>

#include "content/ContentManager.h"
#include "core/extensions/ScalarExtensions.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::ContentManager::UIAssetBundleDebug, GuiComponent, "UIAssetBundleDebug");

namespace Quarvel::ContentManager {

namespace {
// The moment the overlay was first asked for, in real time.
const auto processingDateTime = std::chrono::steady_clock::now();

/// Halves to even, as the percentages are rounded.
long RoundHalfEven(double value) { return std::lrint(value); }
}  // namespace

double UIAssetBundleDebug::ProcessingSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processingDateTime).count();
}

bool UIAssetBundleDebug::Compose() {
    using Core::Extensions::ScalarExtensions::ToFileSize;
    const std::vector<ContentManager::BundleRecord> records = ContentManager::Instance()->FindAssetBundleInfoList();
    _bodyLabelList.clear();
    // Leaving here on an empty list also keeps the percentage below from dividing by zero.
    if (records.empty()) {
        _headerLabel.clear();
        return false;
    }
    std::int64_t current = 0, max = 0;
    int succeeded = 0;
    bool failed = false;
    for (const auto& record : records) {
        current += record->currentSizeInBytes;
        max += record->maxSizeInBytes;
        if (record->bundleLoadState == BundleLoadState::Success) ++succeeded;
    }
    // With 1 of 8 loaded, 12.5 becomes 12; with 3 of 8, 37.5 becomes 38.
    const long percent = RoundHalfEven(100.0 * succeeded / static_cast<double>(records.size()));
    _headerLabel = fmt::format("[AssetBundleManager] [{0}%] Items: [{1}/{2}] Memory: [{3}/{4}]", percent, succeeded,
                               records.size(), ToFileSize(current), ToFileSize(max));
    for (const auto& record : records) {
        const BundleLoadState state = record->bundleLoadState;
        if (state != BundleLoadState::InProgress && state != BundleLoadState::Failure) continue;
        _itemLabelList.clear();
        std::string lead = fmt::format("[{0}] [{1}]", record->id, EnumName(state));
        // A lead of 14 characters gets 6 dots, so that short ones line up; one of 20 or more stays
        // as it is.
        if (lead.size() < 20) lead.append(20 - lead.size(), '.');
        _itemLabelList.push_back(lead);
        if (state == BundleLoadState::InProgress) {
            _itemLabelList.push_back(fmt::format("[{0}%]", RoundHalfEven(record->progress * 100.0)));
        } else {
            // OnGUI searches for exactly this opening and closing tag, so the two places must
            // change together.
            _itemLabelList.push_back(fmt::format("-> <color=red>{0}</color>", record->error));
            failed = true;
        }
        _bodyLabelList.push_back(Strings::Join(_itemLabelList, " "));
    }
    return failed || ProcessingSeconds() < static_cast<double>(fadeTimeSpan.count());
}

void UIAssetBundleDebug::OnGUI() {
    // Exists is asked first because Compose goes straight to the instance.
    if (!ContentManager::Exists() || !Compose()) return;
    // Along the top between the frame-rate graph's band on the left and the counter on the right, made smaller to fit
    // there; on a screen too narrow for that, centred below the graph's band.
    constexpr float graphRight = 520, counterWidth = 84, smallest = 0.8f;
    const float w = static_cast<float>(Screen::Width());
    const float room = w - graphRight - counterWidth;
    const float width = ImGui::CalcTextSize(_headerLabel.c_str()).x + 2 * ImGui::GetStyle().WindowPadding.x;
    // A screen 1280 wide leaves room for 676: a header 800 wide is drawn at 0.845, while one 900
    // wide would need 0.751 and goes below. Negative room gives a negative scale, which does not
    // fit either.
    const float scale = std::min(1.0f, room / width);
    const bool fits = scale >= smallest;
    if (fits)
        ImGui::SetNextWindowPos({graphRight + room / 2, 4}, ImGuiCond_Always, {0.5f, 0});
    else
        ImGui::SetNextWindowPos({w / 2, 118}, ImGuiCond_Always, {0.5f, 0});
    ImGui::SetNextWindowBgAlpha(0.55f);
    ImGui::Begin("###bundles", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    ImGui::SetWindowFontScale(fits ? scale : 1.0f);
    ImGui::TextUnformatted(_headerLabel.c_str());
    for (const std::string& line : _bodyLabelList) {
        // The colour tag of a failure is drawn as the colour it names.
        const std::size_t tag = line.find("<color=red>");
        if (tag == std::string::npos) {
            ImGui::TextUnformatted(line.c_str());
            continue;
        }
        // The opening tag is 11 characters long: if it starts at 3 and the closing one at 18, the
        // text starts at 14 and is 18 - 3 - 11 = 4 long.
        const std::size_t end = line.find("</color>", tag);
        ImGui::TextUnformatted(line.substr(0, tag).c_str());
        ImGui::SameLine(0, 0);
        // An error may hold percent signs, so it is passed as an argument and not as the format.
        ImGui::TextColored({1, 0.3f, 0.3f, 1}, "%s", line.substr(tag + 11, end - tag - 11).c_str());
    }
    ImGui::End();
}

}  // namespace Quarvel::ContentManager
