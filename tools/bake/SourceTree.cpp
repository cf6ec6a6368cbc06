/*
 * Loads a folder of sources into memory and answers questions about it by path. The constructor
 * reads and sorts everything once; the searches copy matching files out in that same order, and
 * the digest takes any such list.
 */
#include "bake/SourceTree.h"

#include <algorithm>
#include <iterator>

#include "engine/io/Digest.h"
#include "engine/io/File.h"

namespace fs = std::filesystem;

// For levels/spring/001.json depth 0 gives "levels", depth 1 "spring" and depth 2 an empty text,
// as the file's own name does not count.
std::string SourceFile::Folder(size_t depth) const {
    const fs::path parent = path.parent_path();
    const std::vector<fs::path> folders(parent.begin(), parent.end());
    return depth < folders.size() ? folders[depth].string() : "";
}

SourceTree::SourceTree(const fs::path& root) {
    // A missing root makes an empty tree, not an error.
    if (!fs::exists(root)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && !path.filename().string().starts_with('.') && path.extension() != ".md") {
            files.push_back({path.lexically_relative(root), File::Read(path)});
        }
    }
    // Directory iteration has no fixed order. Sorting gives the same fingerprint and the same
    // order of merged rows on every machine.
    std::ranges::sort(files, {}, &SourceFile::path);
}

// Compares plain text, not whole folders: "levels" would also match "levels2/a.json", so callers
// end a folder with a slash.
std::vector<SourceFile> SourceTree::StartingWith(std::string_view pathStart) const {
    std::vector<SourceFile> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [&](const SourceFile& file) { return file.path.native().starts_with(pathStart); });
    return found;
}

std::vector<SourceFile> SourceTree::EndingWith(std::string_view pathEnd) const {
    std::vector<SourceFile> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [&](const SourceFile& file) { return file.path.native().ends_with(pathEnd); });
    return found;
}

// Renaming a file changes the result as much as editing it, and so does the order of the list.
std::string Fingerprint(const std::vector<SourceFile>& files) {
    std::string digests;
    for (const SourceFile& file : files) {
        digests += file.path.string() + Digest::Md5(file.text);
    }
    return Digest::Md5(digests);
}
