#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// One file under assets/.
struct SourceFile {
    /// The name of the folder at that depth of its path, or an empty text when it lies less deep.
    std::string Folder(size_t depth) const;

    /// Relative to the root of its tree.
    std::filesystem::path path;
    std::string text;
};

/// Every file under a folder, read at once. Hidden files and Markdown notes are left out.
class SourceTree {
public:
    explicit SourceTree(const std::filesystem::path& root);

    /// In name order, like the answers below.
    const std::vector<SourceFile>& Files() const { return files; }
    std::vector<SourceFile> StartingWith(std::string_view pathStart) const;
    std::vector<SourceFile> EndingWith(std::string_view pathEnd) const;

private:
    std::vector<SourceFile> files;
};

/// A digest of the files' paths and contents.
std::string Fingerprint(const std::vector<SourceFile>& files);

/// Runs `work`; whatever it throws is thrown on with `place` before its message.
template <typename Work>
auto At(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}
