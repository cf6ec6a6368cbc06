#pragma once

#include <filesystem>
#include <optional>

#include "save/SaveDataPartial.h"

/// The save's two files, written so that one good copy is on the disk whatever fails and whenever.
class SaveFile {
public:
    static constexpr char SAVE_FILE[] = "savefile";
    /// A file counts as a save only when it holds a version under this key.
    static constexpr char SAVE_KEY[] = "saveVersion";

    /// With no key, a file holds plain JSON.
    using CipherKey = std::optional<std::string>;

    static std::filesystem::path SaveFilePath();
    static std::filesystem::path SaveFileCopyPath();
    static bool AnyExists();
    static void DeleteBoth();

    /// The values of the main file, or else of the backup; none when neither is valid. Logs each invalid file.
    std::vector<SavedValue> Read(const CipherKey& key);
    /// Throws on failure.
    void Write(const std::vector<SavedValue>& values, const CipherKey& key);

private:
    /// The main file as it was last read or written. Nothing else is ever allowed to replace the backup.
    std::optional<std::string> goodMainFile;
};
