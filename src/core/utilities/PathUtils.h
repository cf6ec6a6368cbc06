#pragma once

#include <filesystem>

namespace PathUtils {

/// Creates the folders that lead to a file.
inline void CreateFolderIfNeeded(const std::filesystem::path& filename) {
    if (filename.has_parent_path()) {
        std::filesystem::create_directories(filename.parent_path());
    }
}

}  // namespace PathUtils
