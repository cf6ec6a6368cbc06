#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

// Folders are listed in the order of their names, so that a result is the same on every machine.
namespace Quarvel::Core::IOUtil {

using Path = std::filesystem::path;
using TestFileDelegate = std::function<bool(const Path&)>;

/// Copies the files that pass the test, or all without one. Throws rather than copy a folder into itself.
void DirectoryCopy(const Path& source, const Path& destination, bool recursive, bool overwrite,
                   const TestFileDelegate& fileTest = {});
/// Finds nothing without a test.
std::vector<Path> FileSearch(const Path& source, bool recursive, const TestFileDelegate& fileTest);
/// The folders at any depth whose names match a pattern with `*` and `?`.
std::vector<Path> DirectoryRecursiveSearch(const Path& source, std::string_view searchPattern);
bool IsNotMeta(const Path& file);

}  // namespace Quarvel::Core::IOUtil

namespace CustomFileUtils {

/// The files directly in a folder whose names begin with the prefix and match a pattern with `*` and `?`.
std::vector<std::filesystem::path> GetFilesAlternate(const std::filesystem::path& searchPath,
                                                     std::string_view baseFileNamePrefixSearch,
                                                     std::string_view fileExtensionSearchPattern);

}  // namespace CustomFileUtils
