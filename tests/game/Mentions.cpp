/*
 * Collects the sound names and text keys that the source code and the templates mention, each with
 * the place where it was found. The code is searched as plain text: `After` finds a marker such as
 * the start of a call, and `AddLiteral` reads the string literal behind it, so a name passed in a
 * variable is not seen. Templates and scenes are walked as JSON by `AddFields`, with a test that
 * picks strings by field name and value. Nothing is cached: each public function reads the source
 * folder anew, and a name can be listed more than once.
 */
#include "game/Mentions.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/assets/Catalogue.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "support/Folders.h"

namespace {

// A value that starts with "MENU_" counts as a key if it has no character outside this set, which
// leaves out ordinary text with spaces or small letters.
constexpr std::string_view keyLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// Also used for a slice of a file. `Place` then counts lines from the start of the slice, so
// callers that cut slices set the place themselves.
struct CodeFile {
    std::string path;
    std::string text;

    /// Where each occurrence of the marker ends.
    std::vector<std::size_t> After(std::string_view marker) const {
        std::vector<std::size_t> ends;
        for (std::size_t at = text.find(marker); at != text.npos; at = text.find(marker, at + 1)) {
            // The position just past the marker: "Sound::Post(" has 12 characters, so one found at
            // 100 gives 112.
            ends.push_back(at + marker.size());
        }
        return ends;
    }

    std::string Place(std::size_t at) const {
        return fmt::format("{}:{}", path, std::count(text.data(), text.data() + at, '\n') + 1);
    }

    /// Adds the string literal that starts there, if one does and it is not empty.
    void AddLiteral(std::size_t at, std::vector<Mention>& found) const {
        // Line breaks are skipped too, so a literal wrapped onto the line after the call is found.
        const std::size_t open = text.find_first_not_of(" \n", at);
        if (open == text.npos || text[open] != '"') return;
        const std::size_t close = text.find('"', open + 1);
        const std::string literal = text.substr(open + 1, close - open - 1);
        // A format string counts up to its first brace: "gem_{}_sfx" gives the prefix "gem_", and
        // one that starts with a brace gives nothing.
        const std::string name = literal.substr(0, literal.find('{'));
        // Closing brackets are skipped so that a literal wrapped in a constructor call and then
        // added to is also seen as a prefix.
        const bool isAddedTo = text[text.find_first_not_of(" \n)", close + 1)] == '+';
        if (!name.empty()) found.push_back({name, Place(open), isAddedTo || name != literal || name.ends_with('_')});
    }

    std::string IdentifierAt(std::size_t at) const {
        const auto start = text.begin() + static_cast<std::ptrdiff_t>(at);
        // Stops at the first character that is neither letter nor digit, so an underscore ends the
        // name as well. The `unsigned char` matters because `std::isalnum` is undefined for
        // negative values.
        return {start, std::find_if_not(start, text.end(), [](unsigned char c) { return std::isalnum(c); })};
    }
};

std::vector<CodeFile> Code() {
    std::vector<CodeFile> files;
    // The order of a directory walk is unspecified, so callers must not rely on the order of the
    // files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.is_regular_file())
            files.push_back({entry.path().lexically_relative(SourceFolder()), File::Read(entry)});
    }
    return files;
}

void AddLiteralsAfter(std::initializer_list<std::string_view> markers, const CodeFile& file,
                      std::vector<Mention>& found) {
    for (const std::string_view marker : markers) {
        for (const std::size_t at : file.After(marker)) file.AddLiteral(at, found);
    }
}

/// Finds the values of the constants that the code uses; the table also lists some that nothing posts.
void AddUsedConstants(std::string_view table, const std::vector<CodeFile>& code, std::vector<Mention>& found) {
    const std::string qualifier = fmt::format("{}::", table);
    std::map<std::string, std::string> placeByConstant;
    for (const CodeFile& file : code) {
        // `emplace` keeps the first entry, so a constant used in several places is reported once,
        // at the first use met.
        for (const std::size_t at : file.After(qualifier))
            placeByConstant.emplace(file.IdentifierAt(at), file.Place(at));
    }
    for (const CodeFile& file : code) {
        for (const std::size_t start : file.After(fmt::format("{} {{", table))) {
            // The table is taken to end at the first closing brace after its opening one.
            const CodeFile definitions{file.path, file.text.substr(start, file.text.find('}', start) - start)};
            for (const auto& [constant, place] : placeByConstant) {
                std::vector<Mention> values;
                // The space in front keeps a constant from matching the tail of a longer name: "
                // Win =" does not match "BigWin =".
                AddLiteralsAfter({fmt::format(" {} =", constant)}, definitions, values);
                // Reports where the constant is used, not where it is defined.
                for (const Mention& value : values) found.push_back({value.name, place});
            }
        }
    }
}

using FieldTest = std::function<bool(const std::string& lowerCaseField, const std::string& value)>;

void AddFields(const Json& json, const std::string& field, const std::string& place, const FieldTest& isWanted,
               std::vector<Mention>& found) {
    if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) AddFields(value, key, place + "/" + key, isWanted, found);
    } else if (json.IsArray()) {
        // Items of an array are judged by the field that holds the array, so for `"clickSound":
        // ["a", "b"]` both strings are tested as "clicksound" and share one place.
        for (const Json& item : json.Items()) AddFields(item, field, place, isWanted, found);
    } else if (json.IsString() && !json.AsString().empty() && isWanted(Strings::ToLower(field), json.AsString())) {
        found.push_back({json.AsString(), place});
    }
}

std::vector<Mention> TemplateFields(const FieldTest& isWanted) {
    std::vector<Mention> found;
    for (const AssetId& id : Catalogue::Current().Ids()) {
        if (id.kind != "template" && id.kind != "scene") continue;
        AddFields(Json::Parse(Catalogue::Current().Read(id)->bytes), "", id.FileName(), isWanted, found);
    }
    return found;
}

}  // namespace

std::vector<Mention> Mentions::Sounds() {
    // `value.front()` needs a string that is not empty, which `AddFields` has checked before it
    // asks.
    std::vector<Mention> found = TemplateFields([](const std::string& field, const std::string& value) {
        // Anything but a lower-case start is a reference to an object rather than an event.
        return field.ends_with("soundevent") || (field.ends_with("sound") && std::islower(value.front()));
    });
    const std::vector<CodeFile> code = Code();
    for (const CodeFile& file : code) {
        AddLiteralsAfter({"Sound::Post(", "Sound::Stop(", "Sound::IsPlaying(", "SoundEvent ="}, file, found);
        // The save keys have a constant called plainly "Sound".
        for (const std::size_t at : file.After("Sound =")) {
            // Looks at the character in front of "Sound": a space means the constant is plainly
            // called that and is passed over, while "clickSound =" has a "k" there and is read.
            if (file.text[at - std::string_view(" Sound =").size()] != ' ') file.AddLiteral(at, found);
        }
    }
    AddUsedConstants("SonvardEvents", code, found);
    return found;
}

std::vector<std::vector<Mention>> Mentions::PooledSounds() {
    std::vector<std::vector<Mention>> rows;
    for (const CodeFile& file : Code()) {
        for (const std::size_t start : file.After("PooledSound{")) {
            // On the first line `rfind` gives `npos`, and adding one wraps it round to 0, the
            // start of the text.
            const std::size_t lineStart = file.text.rfind('\n', start) + 1;
            if (file.text.compare(file.text.find_first_not_of(' ', lineStart), 2, "//") == 0) continue;
            // The closing brace stays in the slice, so that `AddLiteral` still finds a character
            // behind the last literal.
            const CodeFile row{file.path, file.text.substr(start, file.text.find('}', start) + 1 - start)};
            std::vector<Mention> ids;
            // The markers are searched one after the other, so the first id comes before the
            // second however the row is written.
            AddLiteralsAfter({".id =", ".secondId ="}, row, ids);
            for (Mention& id : ids) id.place = file.Place(start);
            if (!ids.empty()) rows.push_back(std::move(ids));
        }
    }
    return rows;
}

std::vector<Mention> Mentions::TextKeys() {
    std::vector<Mention> found = TemplateFields([](const std::string& field, const std::string& value) {
        return field.ends_with("localizationkey") || field.ends_with("textkey") ||
               (value.starts_with("MENU_") && value.find_first_not_of(keyLetters) == value.npos);
    });
    for (const CodeFile& file : Code()) {
        AddLiteralsAfter({"Localization::GetString(", "Localization::Format(", "SetTextKey("}, file, found);
        for (const std::string_view start : {"\"MENU_", "\"WIN_OBJECTIVE_", "\"LOSE_OBJECTIVE_"}) {
            // Each start includes the opening quote, so stepping back by its length puts
            // `AddLiteral` on that quote and it reads the whole key.
            for (const std::size_t end : file.After(start)) file.AddLiteral(end - start.size(), found);
        }
    }
    return found;
}
