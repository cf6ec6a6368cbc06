#include "save/SaveFile.h"

#include "engine/assets/Paths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "save/EncryptionHelper.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr int noVersion = -1;

struct ValidFile {
    std::string bytes;
    std::vector<SavedValue> values;
};

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

SavedText TextOf(const Json& value) {
    if (value.IsNull()) return std::nullopt;
    return value.IsNumber() || value.IsBool() ? value.Dump() : value.AsString();
}

std::vector<SavedValue> Decode(std::string_view bytes, const SaveFile::CipherKey& key) {
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    const Json save = Json::Parse(key ? EncryptionHelper::Decrypt(bytes, *key) : bytes);
    const std::string version = TextOf(save[SaveFile::SAVE_KEY]).value_or("");
    if (Strings::ParseInt(version).value_or(noVersion) == noVersion) throw JsonError("the save has no version");

    std::vector<SavedValue> values;
    for (const auto& [name, value] : save.Members()) values.push_back({name, TextOf(value)});
    return values;
}

std::string Encode(const std::vector<SavedValue>& values, const SaveFile::CipherKey& key) {
    Json save = Json::Object();
    for (const SavedValue& value : values) save.Set(value.key, value.text ? Json(*value.text) : Json());
    return key ? EncryptionHelper::Encrypt(save.Dump(), *key) : save.Dump();
}

std::optional<ValidFile> LoadFromSavePath(const fs::path& savePath, const SaveFile::CipherKey& key) {
    if (!Exists(savePath)) return std::nullopt;
    try {
        const std::string bytes = File::Read(savePath);
        return ValidFile{bytes, Decode(bytes, key)};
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
    if (const std::optional<ValidFile> main = LoadFromSavePath(SaveFilePath(), key)) {
        goodMainFile = main->bytes;
        return main->values;
    }
    return LoadFromSavePath(SaveFileCopyPath(), key).value_or(ValidFile{}).values;
}

void SaveFile::Write(const std::vector<SavedValue>& values, const CipherKey& key) {
    std::string bytes = Encode(values, key);
    if (goodMainFile) File::Replace(SaveFileCopyPath(), *goodMainFile);
    File::Replace(SaveFilePath(), bytes);
    goodMainFile = std::move(bytes);
}
