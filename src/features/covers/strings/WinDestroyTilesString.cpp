/*
 * Hides the goal's gifts along the string and tells segments which model to draw. The level check
 * compares gifts with segments before play. In play the first segment registers itself, and a
 * frame later the goal walks the chain from it and hands out gifts, either at the places the level
 * names or at random. Segments reach the goal through one shared instance, set as it wakes.
 */
#include "features/covers/strings/WinDestroyTilesString.h"

#include <fmt/format.h>

#include <charconv>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/covers/strings/StringSegment.h"
#include "features/covers/strings/TileStringGift.h"

REGISTER_TYPE(FollowTheString::WinDestroyTilesString, FeatureGoal);

namespace FollowTheString {
namespace {

Ref<AbstractWinCondition> CreateWinDestroyTilesString(SceneObject& object, const LevelData& /*level*/,
                                                      const Token& token) {
    // The first argument is both the goal's target and the number of gifts to hide; each later one
    // is the text of one gift's places.
    const Ref<WinDestroyTilesString> goal =
        FeatureGoal::AddTo<WinDestroyTilesString>(object, TileType::Of<TileStringGift>(), token.Int(0));
    goal->numberOfGifts = token.Int(0);
    for (int index = 1; index < token.Count(); ++index) goal->customGiftSpawnPoints.push_back(token.Text(index));
    return goal;
}

int StringLength(const LevelData& level) {
    int length = 0;
    for (const Token& special : level.SpecialObjects()) {
        // Two numbers name a cell, so six arguments make three segments.
        if (special.Name() == "String") length += special.Count() / 2;
    }
    return length;
}

// A string hides as many gifts as the goal asks for, one a segment at most.
void CheckWinDestroyTilesString(const LevelData& level, const Token& token) {
    const int gifts = token.Int(0);
    if (gifts < 1) throw LevelFormatError("a string goal needs at least one gift");
    const int segments = StringLength(level);
    if (segments == 0) throw LevelFormatError("the level lays no string");
    if (gifts > segments) {
        throw LevelFormatError(fmt::format("{} gifts do not fit on a string of {} segments", gifts, segments));
    }
    // Places are given for all gifts or for none: 3 gifts with 2 places are refused, while 3 with
    // 0 are spread at random.
    const int custom = token.Count() - 1;
    if (custom > 0 && custom != gifts) {
        throw LevelFormatError(fmt::format("{} places for {} gifts", custom, gifts));
    }
}

const GrammarEntry stringGoal{GoalRow{.rank = 31,
                                      .words = {"StringGift("},
                                      .arguments = {Argument::Integer},
                                      .repeatedArguments = {Argument::Text},
                                      .create = CreateWinDestroyTilesString,
                                      .validate = CheckWinDestroyTilesString}};

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void WinDestroyTilesString::Describe(TypeBuilder<WinDestroyTilesString>& type) {
    type.Field("numberOfGifts", &WinDestroyTilesString::numberOfGifts)
        .Field("customGiftSpawnPoints", &WinDestroyTilesString::customGiftSpawnPoints);
}

void WinDestroyTilesString::OnWake() {
    // Set on waking because segments look for the goal in their OnStart, both to register and to
    // find their models.
    instance = Ref(this);
    using enum ResourceIndex;
    // The key joins the names of the side entered and the side left, so Left to Bottom is
    // "LeftBottom", and the value is a model and its turn in degrees. A segment with None on both
    // sides has no entry and gets no model.
    resourceMap = {
        {"NoneLeft", {Knot, -88.5f}},      {"LeftNone", {KnotFlipped, 90}},  {"NoneRight", {Knot, 90}},
        {"RightNone", {KnotFlipped, -90}}, {"NoneTop", {Knot, 180}},         {"TopNone", {KnotFlipped, 180}},
        {"NoneBottom", {Knot, 0}},         {"BottomNone", {KnotFlipped, 0}}, {"LeftRight", {Line, 90}},
        {"RightLeft", {Line, -90}},        {"TopBottom", {Line, 0}},         {"BottomTop", {Line, 180}},
        {"LeftBottom", {Left, 0}},         {"BottomLeft", {Right, -90}},     {"RightBottom", {Right, 0}},
        {"BottomRight", {Left, 90}},       {"LeftTop", {Right, 180}},        {"TopLeft", {Left, -90}},
        {"RightTop", {Left, 180}},         {"TopRight", {Right, 90}},
    };
    FeatureGoal::OnWake();
}

void WinDestroyTilesString::OnDestroy() {
    // Clears the shared instance only if it is still this goal, so that another goal which has
    // taken its place is kept.
    if (instance.Get() == this) instance = nullptr;
    FeatureGoal::OnDestroy();
}

// The pointer leads into the map and holds only while its entry stays there.
const ResourceInfo* WinDestroyTilesString::FindResource(const std::string& key) const {
    const auto found = resourceMap.find(key);
    return found == resourceMap.end() ? nullptr : &found->second;
}

void WinDestroyTilesString::RegisterFirstStartSegment(StringSegment& segment) {
    startSegment = Ref(&segment);
    StartRoutine(AssignGiftsToSegments());
}

Routine WinDestroyTilesString::AssignGiftsToSegments() {
    co_await NextFrame{};  // every segment has found its neighbours by then
    stringSegments.clear();
    for (Ref<StringSegment> segment = startSegment; segment; segment = segment->Next()) {
        // Stops at a segment already listed, as a chain that closed on itself would never end.
        if (std::ranges::find(stringSegments, segment) != stringSegments.end()) break;
        stringSegments.push_back(segment);
    }
    // Named places are used only when there is one entry for each gift; otherwise the gifts fall
    // at random.
    if (!customGiftSpawnPoints.empty() && std::ssize(customGiftSpawnPoints) == numberOfGifts) {
        CustomGiftAssignment();
    } else {
        DefaultGiftAssignement();
    }
}

void WinDestroyTilesString::DefaultGiftAssignement() {
    // A copy, as picks are removed from it while stringSegments keeps the string's order.
    std::vector<Ref<StringSegment>> left = stringSegments;
    if (std::ssize(left) < numberOfGifts) {
        Log::Error("[WinDestroyTilesString] {} gifts on a string of {} segments", numberOfGifts, left.size());
    }
    for (int gift = 0; gift < numberOfGifts && !left.empty(); ++gift) {
        const int pick = Random::Range(0, static_cast<int>(left.size()));
        if (!left[pick]->HasGift()) {
            left[pick]->giftModelIndex = 0;
            left[pick]->SetHasGift(true);
        }
        // Removed whether or not it took a gift, so no segment is drawn twice.
        left.erase(left.begin() + pick);
    }
}

void WinDestroyTilesString::CustomGiftAssignment() {
    for (int entry = 0; entry < std::ssize(customGiftSpawnPoints); ++entry) {
        // An entry may offer several segments: "4 7" tries one of the two at random, and the other
        // if the first cannot take the gift.
        std::vector<std::string> candidates = Strings::Split(Strings::Trim(customGiftSpawnPoints[entry]), ' ');
        while (!candidates.empty()) {
            const std::optional<int> number = ParseNumber(Strings::Trim(Random::Take(candidates)));
            // Places count from 1 along the string, so 4 means stringSegments[3]; text that is no
            // number or lies outside the string is passed over.
            if (!number || *number < 1 || *number > std::ssize(stringSegments)) continue;
            const Ref<StringSegment>& segment = stringSegments[*number - 1];
            if (segment->HasGift()) continue;
            // The entry's position picks the gift's material, so the first entry uses 0 and the
            // second 1.
            segment->giftModelIndex = entry;
            segment->SetHasGift(true);
            break;
        }
    }
}

FeatureGoal::Labels WinDestroyTilesString::GetLabels() const {
    return {.thumbnail = "string_gift_goal",
            .objectiveKey = "WIN_OBJECTIVE_STRING",
            .loseReasonKey = "LOSE_OBJECTIVE_STRING",
            .levelType = "STRING"};
}

}  // namespace FollowTheString
