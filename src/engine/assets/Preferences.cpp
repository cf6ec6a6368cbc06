/*
 * Keeps the player's preferences as one JSON object in memory, read from a file when the store is
 * first made. Getters and setters touch only that object; the file is written on pause, on quit or
 * by an explicit save. A second copy of what the file last held lets a save without changes be
 * skipped.
 */
#include "engine/assets/Preferences.h"

#include <utility>

#include "engine/assets/Paths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"
#include "engine/io/File.h"
#include "engine/world/World.h"

namespace {

struct PreferenceStore : Tracked {
    PreferenceStore() {
        // The path and both objects have their initial values before this body runs, so loading
        // can already use them.
        Load();
        World::OnPause.Subscribe(this, [this](bool /*paused*/) { Save(); });
        World::OnQuit.Subscribe(this, [this] { Save(); });
    }

    void Load() {
        const std::optional<std::string> text = File::TryRead(path);
        // With no file yet, both objects stay empty, and nothing is written until a value is set.
        if (!text) return;
        try {
            const Json stored = Json::Parse(*text);
            for (const auto& [key, value] : stored.Members()) values.Set(key, value);
            written = values;
        } catch (const JsonError& error) {
            Log::Warning("[Preferences] Ignoring the damaged {}: {}", path.string(), error.what());
        }
    }

    void Save() {
        if (values == written) return;
        try {
            File::Replace(path, values.Dump(2));
            // Recorded only after the file was replaced, so a failed save is tried again at the
            // next one.
            written = values;
        } catch (const std::exception& error) {
            Log::Warning("[Preferences] Could not save: {}", error.what());
        }
    }

    std::filesystem::path path = Paths::Persistent() / "preferences.json";
    Json values = Json::Object();
    Json written = Json::Object();
};

Json& Values() { return WorldState<PreferenceStore>().values; }

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Values()[key];
    // A stored 3000000000 is an integer but does not fit an `int`, so the fallback is returned
    // rather than a truncated number.
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

std::int64_t Preferences::GetInt64(std::string_view key, std::int64_t fallback) {
    const Json& value = Values()[key];
    return value.IsInteger() ? value.AsInt64() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = Values()[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    const Json& value = Values()[key];
    return value.IsString() ? value.AsString() : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Values().Set(key, value); }

void Preferences::SetInt64(std::string_view key, std::int64_t value) { Values().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Values().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { Values().Set(key, std::move(value)); }

bool Preferences::HasKey(std::string_view key) { return Values().Contains(key); }

void Preferences::DeleteKey(std::string_view key) { Values().Erase(key); }

// The file keeps its old contents until the next save, which sees the difference and writes the
// empty object.
void Preferences::DeleteAll() { Values() = Json::Object(); }

void Preferences::Save() { WorldState<PreferenceStore>().Save(); }
