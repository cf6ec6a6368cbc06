#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. A failure throws `std::system_error`, whose code tells a full disk from the rest.
namespace File {

std::string Read(const std::filesystem::path& path);

/// Hands the file's bytes over a piece at a time, for a file too large to be worth holding whole.
void ReadInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& take);

/// Nothing when the file is missing or unreadable.
std::optional<std::string> TryRead(const std::filesystem::path& path);

/// Creates or truncates the file in place. Its folder must exist.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Writes a temporary file, syncs it and renames it over `path`, so that whatever happens the file holds either all
/// of its old bytes or all of the new. Its folder must exist.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Removes what a `Replace` left in the folder when its process was killed in mid-write. The temporaries of programs
/// still running are theirs and stay.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

/// Whether a name from outside stays inside the folder it is joined to: not empty, not absolute, no ".." segment.
bool IsSafeRelativePath(std::string_view name);

enum class ReplaceStep { Create, Write, Sync, Rename };

/// While it lives, is asked before each step of `Replace`; any error it answers makes that step fail.
class ReplaceFault {
public:
    using Decide = std::function<std::errc(ReplaceStep step, const std::filesystem::path& target)>;

    explicit ReplaceFault(Decide decide);
    ~ReplaceFault();
    ReplaceFault(const ReplaceFault&) = delete;
    ReplaceFault& operator=(const ReplaceFault&) = delete;

private:
    Decide previous;
};

}  // namespace File
