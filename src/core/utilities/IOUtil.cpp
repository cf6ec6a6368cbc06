/*
 * Copies and searches folders on top of one helper, `List`, which reads a single level and sorts
 * it. The recursive functions handle a folder's own entries first and then call themselves for its
 * subfolders, so results run level by level within each branch. Copying and searching treat a
 * source that is not a folder as nothing to do.
 */
#include "core/utilities/IOUtil.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace fs = std::filesystem;

namespace {

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

// The iterator gives no fixed order, hence the sorting. It throws when the folder cannot be
// opened.
Listing List(const fs::path& folder) {
    Listing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // `is_directory` follows links, so a link to a folder ends up in neither list, while a
        // link to a file counts as a file.
        if (!entry.is_directory()) {
            listing.files.push_back(entry.path());
        } else if (!entry.is_symlink()) {  // a link could lead back up the tree
            listing.folders.push_back(entry.path());
        }
    }
    std::ranges::sort(listing.files);
    std::ranges::sort(listing.folders);
    return listing;
}

bool NameMatches(const fs::path& path, std::string_view pattern) {
    return fnmatch(std::string(pattern).c_str(), path.filename().c_str(), 0) == 0;
}

// Judges by the first part of the relative path: from `/a/b`, `/a/b/c` is `c` and inside, `/a/x`
// is `../x` and outside. The folder itself gives `.` and counts as inside. An empty route means
// that no relative path exists.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path route = fs::relative(fs::absolute(path), folder);
    return !route.empty() && *route.begin() != "..";
}

void Append(std::vector<fs::path>& paths, const std::vector<fs::path>& more) {
    paths.insert(paths.end(), more.begin(), more.end());
}

}  // namespace

namespace Quarvel::Core::IOUtil {

void DirectoryCopy(const Path& source, const Path& destination, bool recursive, bool overwrite,
                   const TestFileDelegate& fileTest) {
    if (!fs::is_directory(source)) {
        return;
    }
    // Must come before the destination is created: the listing below would otherwise contain the
    // new folder, and the copy would descend into its own output. A flat copy never enters
    // subfolders, so it may go there.
    if (recursive && IsWithin(destination, source)) {
        throw std::invalid_argument("Cannot copy a folder into itself: " + source.string());
    }
    // Done before any file is tested, so folders appear in the copy even when nothing in them
    // passes.
    fs::create_directories(destination);
    const Listing listing = List(source);
    // Without `overwrite` an existing file is kept silently rather than reported as an error.
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    for (const Path& file : listing.files) {
        if (!fileTest || fileTest(file)) {
            fs::copy_file(file, destination / file.filename(), options);
        }
    }
    if (recursive) {
        for (const Path& folder : listing.folders) {
            DirectoryCopy(folder, destination / folder.filename(), true, overwrite, fileTest);
        }
    }
}

std::vector<Path> FileSearch(const Path& source, bool recursive, const TestFileDelegate& fileTest) {
    std::vector<Path> found;
    if (!fileTest || !fs::is_directory(source)) {
        return found;
    }
    const Listing listing = List(source);
    std::ranges::copy_if(listing.files, std::back_inserter(found), fileTest);
    if (recursive) {
        // The test is applied to files alone; subfolders are entered whatever their names.
        for (const Path& folder : listing.folders) {
            Append(found, FileSearch(folder, true, fileTest));
        }
    }
    return found;
}

std::vector<Path> DirectoryRecursiveSearch(const Path& source, std::string_view searchPattern) {
    if (!fs::is_directory(source)) {
        return {};
    }
    const std::vector<Path> folders = List(source).folders;
    // Filters a copy, because a folder whose name does not match may still contain some that do.
    // With `x*`, a folder `y` is left out but `y/x2` is found.
    std::vector<Path> found = folders;
    std::erase_if(found, [&](const Path& folder) { return !NameMatches(folder, searchPattern); });
    for (const Path& folder : folders) {
        Append(found, DirectoryRecursiveSearch(folder, searchPattern));
    }
    return found;
}

bool IsNotMeta(const Path& file) {
    // Lower-casing makes the ending match in any case, so `A.PNG.META` is rejected too.
    return fs::is_regular_file(file) && !Strings::ToLower(file.string()).ends_with(".meta");
}

}  // namespace Quarvel::Core::IOUtil

std::vector<fs::path> CustomFileUtils::GetFilesAlternate(const fs::path& searchPath,
                                                         std::string_view baseFileNamePrefixSearch,
                                                         std::string_view fileExtensionSearchPattern) {
    // Made absolute first, so the results are absolute paths even for a relative folder. A missing
    // folder throws here instead of giving an empty list.
    std::vector<fs::path> files = List(fs::absolute(searchPath)).files;
    std::erase_if(files, [&](const fs::path& file) {
        // The prefix is compared literally and with case; wildcards work in the pattern alone,
        // which is held against the whole file name.
        return !file.filename().string().starts_with(baseFileNamePrefixSearch) ||
               !NameMatches(file, fileExtensionSearchPattern);
    });
    return files;
}
