/*
 * Finds dialogues between pairs of characters by probing the localised texts for numbered keys,
 * picks one that fits an event, and keeps a cooldown for each kind of event. Reload fills
 * storyMoments, which GetStory searches, and reads savedCooldown from the save. ResetCooldown
 * starts an entry, UpdateCooldown counts level starts, and InCooldown compares the entry with its
 * table row. Until Reload has run, GetStory has nothing to choose from.
 */
#include "rooms/characters/StoriesManager.h"

#include "economy/GameManager.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"
#include "save/SaveKeys.h"

namespace {

using Characters = Character::Characters;
using Anims = Character::Anims;

constexpr const char* SAVED_COOLDOWN_FILE = GameConstants::SaveFileKeys::SavedCooldown;
constexpr char COOLDOWN_NONE[] = "None";
constexpr char COOLDOWN_LEVEL[] = "Levels";
constexpr char COOLDOWN_HOURS[] = "Hours";
constexpr char COOLDOWN_MINUTES[] = "Minutes";
constexpr char COOLDOWN_SECONDS[] = "Seconds";
constexpr int maxSteps = 9;

/// A step that the table of story infos does not know has nobody to speak it.
std::optional<StoryStep> FindStep(Characters speaker, Characters listener, std::string_view keyEnd) {
    const std::string key = fmt::format("{}_{}_{}", Character::KeyName(speaker), Character::KeyName(listener), keyEnd);
    std::string text;
    // A missing text means that there is no such step, while a text without a table row still
    // gives one, with Unknown characters, so that the steps after it are not cut off.
    if (!Localization::TryGetString(key, text)) return std::nullopt;

    const std::vector<StoryInfo>& infos = GameManager::Instance()->StoryInfoData();
    const auto info = std::ranges::find(infos, key, &StoryInfo::id);
    if (info == infos.end()) return StoryStep{};
    // Animation names that do not parse fall back to Talking for the speaker and Idle for the
    // listener.
    return StoryStep{.character1 = speaker,
                     .character2 = listener,
                     .anim1 = ParseEnum<Anims>(info->anim).value_or(Anims::Talking),
                     .anim2 = ParseEnum<Anims>(info->other).value_or(Anims::Idle),
                     .time = info->time,
                     .text = std::move(text)};
}

// Steps are numbered from 01 without gaps: texts for 01, 02 and 04 give two steps. Each number is
// tried with either character as speaker, so the two may take turns in any order; if both have a
// text, the first one's is used.
std::vector<StoryStep> FindSteps(Characters first, Characters second, std::string_view storyName) {
    std::vector<StoryStep> steps;
    for (int number = 1; number <= maxSteps; ++number) {
        const std::string keyEnd = fmt::format("{}_{:02}", storyName, number);
        std::optional<StoryStep> step = FindStep(first, second, keyEnd);
        if (!step) step = FindStep(second, first, keyEnd);
        if (!step) break;
        steps.push_back(std::move(*step));
    }
    return steps;
}

/// Appends every pair's stories of that type for one room, or for room 0.
void FindStories(CharacterEventType type, int roomNumber, std::vector<StoryMoment>& stories) {
    // For room 4, story 2, step 1, the type's name is followed by "04_02_01"; a story for any room
    // has no room part, so there it is "02_01".
    const std::string subject = EnumName(type) + (roomNumber == 0 ? "" : fmt::format("{:02}_", roomNumber));
    const std::vector<Characters> kinds = EnumValues<Characters>();
    for (const Characters first : kinds) {
        for (const Characters second : kinds) {
            // Keeps each pair once, lower kind first. The mirrored pair would find the same
            // stories again, since FindSteps tries both speakers.
            if (first == Characters::Unknown || second <= first || second == Characters::Count) continue;
            for (int number = 1;; ++number) {
                std::vector<StoryStep> steps = FindSteps(first, second, fmt::format("{}{:02}", subject, number));
                // Stories are also numbered without gaps, so the first number that has no steps
                // ends the pair's search.
                if (steps.empty()) break;
                stories.push_back({{first, second}, std::move(steps), roomNumber});
            }
        }
    }
}

/// The length of the row's unit; nothing when it does not count time.
std::optional<std::int64_t> UnitSeconds(const StoryCooldown& row) {
    if (row.type == COOLDOWN_SECONDS) return 1;
    if (row.type == COOLDOWN_MINUTES) return 60;
    if (row.type == COOLDOWN_HOURS) return TimeManager::TimeConstants::SecondsInHour;
    return std::nullopt;
}

void LogUnsupported(const StoryCooldown& row) { Log::Error("Story cooldown type not supported : {}", row.type); }

}  // namespace

// Looking for every pair's stories by their keys is costly, and done again only when what they are found in changed.
void StoriesManager::Reload() {
    const GameManager& game = *GameManager::Instance();
    const int roomCount = std::ssize(game.RoomScenes());
    const Sources sources{game.TablesRevision(), Localization::Revision(), roomCount};
    // The exchange records the new sources while comparing the old ones. An empty optional differs
    // from any value, so the first call does search. FindStories appends, hence the clearing
    // before it.
    if (std::exchange(storiesFoundIn, sources) != sources) {
        storyMoments.clear();
        for (const CharacterEventType type : EnumValues<CharacterEventType>()) {
            if (IsRoomSpecific(type)) {
                for (int room = 1; room <= roomCount; ++room) FindStories(type, room, storyMoments[type]);
            } else if (type != CharacterEventType::COUNT) {
                FindStories(type, 0, storyMoments[type]);
            }
        }
    }
    LoadCooldown();
}

bool StoriesManager::IsCharacterAvailable(const CharacterList& characters, Characters kind) {
    return std::ranges::any_of(characters, [kind](const Ref<Character>& character) {
        return character && character->CharacterType() == kind && !character->Sleeping();
    });
}

std::optional<StoryMoment> StoriesManager::GetStory(const CharacterList& characters,
                                                    const CharacterEvent& event) const {
    const auto stories = storyMoments.find(event.type);
    if (stories == storyMoments.end()) return std::nullopt;

    // The index counts from 0 but story rooms count from 1, because 0 marks a story for any room.
    const int roomNumber = GameManager::Instance()->CurrentRoomIndex() + 1;
    std::vector<const StoryMoment*> fitting;
    for (const StoryMoment& story : stories->second) {
        const auto [first, second] = story.characterList;
        // An event with an actor needs a story in which that character has either part; without an
        // actor any pair will do.
        if (event.actor && event.actor->CharacterType() != first && event.actor->CharacterType() != second) continue;
        if (!IsCharacterAvailable(characters, first) || !IsCharacterAvailable(characters, second)) continue;
        if (story.roomNumber == 0 || story.roomNumber == roomNumber) fitting.push_back(&story);
    }
    if (fitting.empty()) return std::nullopt;
    // Returns a copy, as the picked pointer leads into storyMoments, which a later Reload may
    // rebuild.
    return *Random::Pick(fitting);
}

bool StoriesManager::InCooldown(const CharacterEvent& event) const {
    const auto saved = savedCooldown.find(event.GetEventStr());
    if (saved == savedCooldown.end()) return false;
    const auto& [key, value] = *saved;

    for (const StoryCooldown& row : GameManager::Instance()->StoryCooldownData()) {
        if (row.id != key) continue;
        // A row of 2 "Minutes" started at 1000 holds while the time is below 1120 and is over at
        // 1120.
        if (const auto unit = UnitSeconds(row)) return TimeManager::Now() < value + *unit * row.number;
        // With a number of 3, the event is held back at counts 0, 1 and 2 and free at 3.
        if (row.type == COOLDOWN_LEVEL) return value < row.number;
        if (row.type == COOLDOWN_NONE) return false;
        LogUnsupported(row);
    }
    return false;
}

void StoriesManager::ResetCooldown(const CharacterEvent& event) {
    const std::vector<StoryCooldown>& rows = GameManager::Instance()->StoryCooldownData();
    if (const auto row = std::ranges::find(rows, event.GetEventStr(), &StoryCooldown::id); row != rows.end()) {
        // Timed rows store the moment of the start and level rows a count from 0. A "None" row
        // stores nothing.
        if (UnitSeconds(*row)) {
            savedCooldown[row->id] = TimeManager::Now();
        } else if (row->type == COOLDOWN_LEVEL) {
            savedCooldown[row->id] = 0;
        } else if (row->type != COOLDOWN_NONE) {
            LogUnsupported(*row);
        }
    }
    SaveCooldown();
}

void StoriesManager::UpdateCooldown() {
    // A level can start before any room has been entered, and saving an unread map would lose the cooldowns.
    LoadCooldown();
    const std::vector<StoryCooldown>& rows = GameManager::Instance()->StoryCooldownData();
    for (auto& [key, value] : savedCooldown) {
        const auto row = std::ranges::find(rows, key, &StoryCooldown::id);
        // Timed entries hold a moment, and adding to them would shift their start, so they are
        // left alone.
        if (row != rows.end() && row->type == COOLDOWN_LEVEL) ++value;
    }
    SaveCooldown();
}

void StoriesManager::ClearCooldown() {
    savedCooldown.clear();
    SaveCooldown();
}

void StoriesManager::SaveCooldown() const { SaveKeys::SavedCooldown.SetValue(ToJson(savedCooldown).Dump()); }

void StoriesManager::LoadCooldown() {
    const std::string text = SaveKeys::SavedCooldown.Value();
    // Replaces the whole map, so changes that were not saved before this call are lost.
    savedCooldown = TableReading::ReadSaved<std::map<std::string, std::int64_t>>(SAVED_COOLDOWN_FILE, text);
}
