/*
 * Reads and builds zip archives through libzip. The reader lists all entries when it is
 * constructed and keeps the archive open, so that each read opens an entry by its index and
 * decompresses it then. The writer only collects entries; `Finish` hands them to libzip, which
 * writes the archive into a memory buffer, and copies the result out.
 */
#include "engine/io/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// An entry's claimed size is trusted that far to size the bytes read from it.
constexpr std::uint64_t largestReservation = 64 << 20;

// The format cannot hold a date before 1980.
constexpr std::time_t earliestTime = 315'705'600;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before the call below releases the error that may own the text.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// The library deletes an archive without entries rather than write it; such an archive is just its end record.
std::string EmptyArchive() { return std::string("PK\x05\x06") + std::string(18, '\0'); }

std::string ReadWhole(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) {
        throw std::runtime_error(zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

// The archive is only read, so it is let go with `zip_discard`, which writes nothing back.
ZipReader::ZipReader(const std::filesystem::path& path) : path(path), archive(nullptr, zip_discard) {
    int error = 0;
    archive.reset(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), ErrorText(error)));
    }
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive.get(), 0));
    const auto statusOf = [&](std::uint64_t index) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), index, 0, &status) != 0) {
            throw std::runtime_error(fmt::format("{}: {}", path.string(), zip_strerror(archive.get())));
        }
        return status;
    };
    // Asked twice rather than kept, so that nothing is left free between the names and the entries.
    size_t nameBytes = 0;
    for (std::uint64_t index = 0; index < count; ++index) nameBytes += std::string_view(statusOf(index).name).size();
    // Left uninitialised, as the loop below fills every byte. The names have no terminators:
    // "a.txt" and "b/c" take 8 bytes and start at 0 and 5.
    names = std::make_unique_for_overwrite<char[]>(nameBytes);
    entries.reserve(count);
    char* next = names.get();
    for (std::uint64_t index = 0; index < count; ++index) {
        const zip_stat_t status = statusOf(index);
        const std::string_view name = status.name;
        std::ranges::copy(name, next);
        // The view points into `names`, not into libzip's memory.
        entries.push_back({std::string_view(next, name.size()), status.size, status.mtime, index});
        next += name.size();
    }
}

ZipReader::OpenFile ZipReader::Open(const Entry& entry) const {
    // Opened by index, so of two entries with the same name the right one is read. The entry has
    // to come from this reader.
    OpenFile file(zip_fopen_index(archive.get(), entry.index, 0), zip_fclose);
    if (!file) {
        throw std::runtime_error(fmt::format("{}: {}: {}", path.string(), entry.name, zip_strerror(archive.get())));
    }
    return file;
}

std::string ZipReader::Read(const Entry& entry) const {
    const OpenFile file = Open(entry);
    // Reading on to the end, whatever size the entry claims, is what makes the library compare the checksum. The
    // claim only sizes the first block, so that what is kept holds no more than the bytes.
    std::string bytes;
    // At most 64 MiB is reserved on the strength of the claim; a longer entry makes the string
    // grow as its bytes arrive.
    bytes.reserve(std::min<std::uint64_t>(entry.size, largestReservation));
    std::array<char, 65536> buffer;
    // Zero is the end and stops the loop. A negative count is an error and enters the body, where
    // it throws.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            throw std::runtime_error(
                fmt::format("{}: {}: {}", path.string(), entry.name, zip_file_strerror(file.get())));
        }
        bytes.append(buffer.data(), static_cast<size_t>(count));
    }
    return bytes;
}

std::string ZipReader::ReadPart(const Entry& entry, std::uint64_t offset, std::uint64_t length) const {
    // Subtracting cannot wrap around, as adding `offset` and `length` could. For a size of 100 and
    // an offset of 90, a length of 20 is more than the 10 left and throws.
    if (offset > entry.size || length > entry.size - offset) {
        throw std::runtime_error(
            fmt::format("{}: {}: {} bytes from {} lie past its end", path.string(), entry.name, length, offset));
    }
    const OpenFile file = Open(entry);
    // Passes on a positive count and throws on an error or an early end, so the loops below always
    // advance or stop.
    const auto check = [&](zip_int64_t count) {
        if (count > 0) return static_cast<std::uint64_t>(count);
        const std::string why = count < 0 ? zip_file_strerror(file.get()) : "it ends early";
        throw std::runtime_error(fmt::format("{}: {}: {}", path.string(), entry.name, why));
    };
    // Only a stored entry can be sought in; a deflated one is read up to the part.
    zip_stat_t status;
    // If the entry's details cannot be had, this is false and the entry is read from its start,
    // which works for any method.
    const bool isStored = zip_stat_index(archive.get(), entry.index, 0, &status) == 0 &&
                          (status.valid & ZIP_STAT_COMP_METHOD) != 0 && status.comp_method == ZIP_CM_STORE &&
                          ((status.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 || status.encryption_method == ZIP_EM_NONE);
    if (isStored) {
        // The -1 makes `check` throw with the file's own error text.
        if (zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0) check(-1);
    } else {
        std::array<char, 65536> buffer;
        for (std::uint64_t skipped = 0; skipped < offset;) {
            // Never reads beyond the offset: for 100,000, a full first read of 65,536 leaves at
            // most 34,464 for the next.
            skipped +=
                check(zip_fread(file.get(), buffer.data(), std::min<std::uint64_t>(buffer.size(), offset - skipped)));
        }
    }
    std::string bytes(length, '\0');
    for (std::uint64_t done = 0; done < length;) {
        done += check(zip_fread(file.get(), bytes.data() + done, length - done));
    }
    return bytes;
}

void ZipWriter::Add(std::string name, std::string bytes, std::time_t modified) {
    // The default time of 0 is raised to the fixed earliest one, so the clock has no part in the
    // archive.
    entries.push_back({std::move(name), std::move(bytes), std::max(modified, earliestTime)});
}

std::string ZipWriter::Finish() const {
    if (entries.empty()) {
        return EmptyArchive();
    }
    // An empty buffer that grows as libzip writes to it.
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!archive) {
        throw std::runtime_error("Could not start a zip archive");
    }
    // The archive owns one reference to the buffer and `buffer` the other. Without the second,
    // closing would free the bytes before `ReadWhole` could copy them.
    zip_source_keep(buffer.get());  // closing the archive lets go of it once
    for (const Entry& entry : entries) {
        AddTo(archive.get(), entry);
    }
    // Only here does libzip read the entries' contents and write the archive. On failure the
    // archive still exists and its deleter discards it.
    if (zip_close(archive.get()) != 0) {
        throw std::runtime_error(zip_strerror(archive.get()));
    }
    // A successful close has already freed the archive, so the deleter must not run on it.
    std::ignore = archive.release();
    return ReadWhole(buffer.get());
}

void ZipWriter::AddTo(zip* archive, const Entry& entry) const {
    // The last argument, 0, leaves the bytes in the entry's ownership. They are not copied, so
    // they must stay unchanged until `zip_close`.
    zip_source_t* content = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    // On success the archive takes over `content`; on failure it is still ours to free. A name
    // already added fails here, since no overwriting is asked for.
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(content);
        throw std::runtime_error(fmt::format("{}: {}", entry.name, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    // The final 0 picks the default compression level.
    zip_set_file_compression(archive, index, method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, index, entry.modified, 0);
}
