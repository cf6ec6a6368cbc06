#include "engine/io/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

namespace File {
namespace {

namespace fs = std::filesystem;

ReplaceFault::Decide decideFault;

[[noreturn]] void ThrowLastError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// An open file descriptor.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) {
            ThrowLastError(path);
        }
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Sized once from the start, for a string that doubles as it grows holds the file up to twice over on the way.
    std::string ReadAll() {
        std::string bytes;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<size_t>(status.st_size));
        ReadInPieces([&](std::string_view piece) { bytes.append(piece); });
        return bytes;
    }

    void ReadInPieces(const std::function<void(std::string_view)>& take) {
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(descriptor, buffer.data(), buffer.size())) {
            if (count > 0) {
                take(std::string_view(buffer.data(), static_cast<size_t>(count)));
            } else if (errno != EINTR) {
                ThrowLastError(path);
            }
        }
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError(path);
            }
        }
    }

    void Sync() {
        if (fsync(descriptor) != 0) {
            ThrowLastError(path);
        }
    }

private:
    fs::path path;
    int descriptor;
};

constexpr std::string_view temporaryExtension = ".tmp";

// Named after the process, so that two programs writing one file never share a temporary.
fs::path TemporaryFor(const fs::path& path, pid_t process) {
    return path.string() + "." + std::to_string(process) + std::string(temporaryExtension);
}

/// The process that a temporary of `Replace` belongs to, if the name is one.
std::optional<pid_t> WriterOf(const fs::path& file) {
    if (file.extension() != temporaryExtension) return std::nullopt;
    const std::string stem = file.stem().string();
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string_view digits = std::string_view(stem).substr(dot + 1);
    pid_t process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (error != std::errc{} || end != digits.data() + digits.size() || process <= 0) return std::nullopt;
    return process;
}

bool IsRunning(pid_t process) { return process == getpid() || kill(process, 0) == 0 || errno != ESRCH; }

void BeginStep(ReplaceStep step, const fs::path& target) {
    const std::errc fault = decideFault ? decideFault(step, target) : std::errc{};
    if (fault != std::errc{}) {
        throw std::system_error(std::make_error_code(fault), target.string());
    }
}

// The rename has already happened, and some file systems cannot sync a folder, so a failure here is not reported.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

std::string Read(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void ReadInPieces(const fs::path& path, const std::function<void(std::string_view)>& take) {
    OpenFile(path, O_RDONLY).ReadInPieces(take);
}

std::optional<std::string> TryRead(const fs::path& path) {
    // Mostly the file is missing, which is told without an exception: the first one thrown maps about half a megabyte
    // of the program's unwinding tables.
    if (access(path.c_str(), F_OK) != 0) return std::nullopt;
    try {
        return Read(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void Write(const fs::path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Replace(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = TemporaryFor(path, getpid());
    try {
        BeginStep(ReplaceStep::Create, path);
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        BeginStep(ReplaceStep::Write, path);
        file.WriteAll(bytes);
        BeginStep(ReplaceStep::Sync, path);
        file.Sync();
        BeginStep(ReplaceStep::Rename, path);
        fs::rename(temporary, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        std::error_code ignored;
        const std::optional<pid_t> writer = WriterOf(entry->path());
        if (writer && !IsRunning(*writer) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

// Asked for every file that a storage is asked about, so it reads the name as it stands, without making a path of it.
bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.front() == '/') return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

ReplaceFault::ReplaceFault(Decide decide) : previous(std::exchange(decideFault, std::move(decide))) {}

ReplaceFault::~ReplaceFault() { decideFault = std::move(previous); }

}  // namespace File
