#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

/// An open zip archive. Failures throw `std::runtime_error`.
class ZipReader {
public:
    struct Entry {
        /// As the archive has it: check it with `File::IsSafeRelativePath` before making a path of it. It lies in
        /// the reader, and lasts as long as it does.
        std::string_view name;
        std::uint64_t size = 0;
        std::time_t modified = 0;
        std::uint64_t index = 0;

        bool IsFolder() const { return name.ends_with('/'); }
    };

    explicit ZipReader(const std::filesystem::path& path);

    /// In the archive's order.
    const std::vector<Entry>& Entries() const { return entries; }
    std::string Read(const Entry& entry) const;
    /// `length` bytes from `offset` on, without reading the rest, so the checksum is not compared; throws where the
    /// entry is shorter.
    std::string ReadPart(const Entry& entry, std::uint64_t offset, std::uint64_t length) const;

private:
    using OpenFile = std::unique_ptr<zip_file, int (*)(zip_file*)>;

    OpenFile Open(const Entry& entry) const;

    std::filesystem::path path;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    /// Every entry's name, one after another, in one block rather than one each.
    std::unique_ptr<char[]> names;
    std::vector<Entry> entries;
};

/// Builds a zip archive in memory. Failures throw `std::runtime_error`.
class ZipWriter {
public:
    enum class Method { Deflate, Store };

    explicit ZipWriter(Method method = Method::Deflate) : method(method) {}

    /// Without a time of modification, the same entries always give the same archive.
    void Add(std::string name, std::string bytes, std::time_t modified = 0);
    /// The bytes of the archive.
    std::string Finish() const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        std::time_t modified = 0;
    };

    void AddTo(zip* archive, const Entry& entry) const;

    Method method;
    std::vector<Entry> entries;
};
