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

    /// The values of the main file when all of them can be read, else of the backup when all of its can, else whatever
    /// can be read of either. Logs each invalid file and each value that cannot be read.
    std::vector<SavedValue> Read(const CipherKey& key);
    /// Throws when the main file cannot be written; a backup that cannot be is only logged.
    void Write(const std::vector<SavedValue>& values, const CipherKey& key);

private:
    /// The last whole file known to be good: the one written last, or the one read. Nothing else is ever allowed to
    /// replace the backup.
    std::optional<std::string> goodMainFile;
    /// A failure is logged only when it differs from the one before.
    std::string backupFailure;
};
