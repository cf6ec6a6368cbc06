/*
 * Makes a uniquely named folder under the system's temporary directory, fills it through
 * `File::Write` and deletes it in the destructor.
 */
#include "engine/io/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/io/File.h"

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillary-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    File::Write(file, bytes);
    return file;
}
