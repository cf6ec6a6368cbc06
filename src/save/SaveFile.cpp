#include "save/SaveFile.h"

#include "engine/assets/Paths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "save/EncryptionHelper.h"
#include "save/SavedTypes.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr int noVersion = -1;

/// A file with a version: its bytes, the values that could be read, and the keys of those that could not.
struct ValidFile {
    std::string bytes;
    std::vector<SavedValue> values;
    std::vector<std::string> unreadable;

    bool IsGood() const { return unreadable.empty(); }
};

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Nothing for a list or an object, which no save key holds.
std::optional<SavedText> TextOf(const Json& value) {
    if (value.IsNull()) return SavedText();
    if (value.IsArray() || value.IsObject()) return std::nullopt;
    return value.IsNumber() || value.IsBool() ? value.Dump() : value.AsString();
}

ValidFile Decode(std::string bytes, const SaveFile::CipherKey& key) {
    std::string_view text = bytes;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const Json save = Json::Parse(key ? EncryptionHelper::Decrypt(text, *key) : text);
    const std::string version = TextOf(save[SaveFile::SAVE_KEY]).value_or(SavedText()).value_or("");
    if (Strings::ParseInt(version).value_or(noVersion) == noVersion) throw JsonError("the save has no version");

    ValidFile file{std::move(bytes), {}, {}};
    for (const auto& [name, value] : save.Members()) {
        std::optional<SavedText> text = TextOf(value);
        if (text && SavedTypes::IsReadable(name, *text)) {
            file.values.push_back({name, std::move(*text)});
        } else {
            file.unreadable.push_back(name);
        }
    }
    return file;
}

std::string Encode(const std::vector<SavedValue>& values, const SaveFile::CipherKey& key) {
    Json save = Json::Object();
    for (const SavedValue& value : values) save.Set(value.key, value.text ? Json(*value.text) : Json());
    return key ? EncryptionHelper::Encrypt(save.Dump(), *key) : save.Dump();
}

std::optional<ValidFile> LoadFromSavePath(const fs::path& savePath, const SaveFile::CipherKey& key) {
    if (!Exists(savePath)) return std::nullopt;
    try {
        ValidFile file = Decode(File::Read(savePath), key);
        for (const std::string& name : file.unreadable) {
            Log::Warning("[SaveManager] The value of \"{}\" cannot be read in : {}", name, savePath.string());
        }
        return file;
    } catch (const std::exception&) {
        Log::Error("[SaveManager] Data file loaded was empty in : {}", savePath.string());
        return std::nullopt;
    }
}

}  // namespace

fs::path SaveFile::SaveFilePath() { return Paths::Persistent() / SAVE_FILE; }

fs::path SaveFile::SaveFileCopyPath() { return SaveFilePath().concat(".bak"); }

bool SaveFile::AnyExists() { return Exists(SaveFilePath()) || Exists(SaveFileCopyPath()); }

void SaveFile::DeleteBoth() {
    // The backup first: interrupted half-way, this must not bring an older save back.
    fs::remove(SaveFileCopyPath());
    fs::remove(SaveFilePath());
}

std::vector<SavedValue> SaveFile::Read(const CipherKey& key) {
    goodMainFile.reset();
    std::optional<ValidFile> main = LoadFromSavePath(SaveFilePath(), key);
    if (main && main->IsGood()) {
        goodMainFile = std::move(main->bytes);
        return std::move(main->values);
    }
    std::optional<ValidFile> backup = LoadFromSavePath(SaveFileCopyPath(), key);
    if (backup && backup->IsGood()) {
        // The next write keeps it where it is, and the damaged main file is the one that goes.
        goodMainFile = std::move(backup->bytes);
        return std::move(backup->values);
    }
    // With no good file, the newest is the nearest, less what it lost.
    if (main) return std::move(main->values);
    return backup ? std::move(backup->values) : std::vector<SavedValue>();
}

void SaveFile::Write(const std::vector<SavedValue>& values, const CipherKey& key) {
    std::string bytes = Encode(values, key);
    if (goodMainFile) {
        try {
            File::Replace(SaveFileCopyPath(), *goodMainFile);
            backupFailure.clear();
        } catch (const std::exception& failure) {
            // The player's progress matters more than a copy of the last file.
            if (std::exchange(backupFailure, failure.what()) != failure.what()) {
                Log::Error("[SaveManager] The backup could not be written: {}", backupFailure);
            }
        }
    }
    File::Replace(SaveFilePath(), bytes);
    goodMainFile = std::move(bytes);
}
