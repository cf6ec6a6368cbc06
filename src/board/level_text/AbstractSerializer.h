/*
 * Leaves the body of a file to subclasses, while the base class puts the tag and version ahead of
 * it and checks them on reading.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

enum class SerializerResult { Success, ErrorInvalidFileType, ErrorNewerFileVersionNotSupported, UnknownIOError };

/// A binary file that starts with a tag and a version; a failure to read or write throws `std::ios_base::failure`.
class AbstractSerializer {
public:
    explicit AbstractSerializer(std::filesystem::path fileName, std::string fileHeaderTag = "AbstractSerializer");
    virtual ~AbstractSerializer() = default;

    static std::string GetFileHeaderTag(const std::filesystem::path& fileName);
    static int32_t GetFileVersion(const std::filesystem::path& fileName);

    int32_t SerializerVersion() const { return serializerVersion; }
    virtual SerializerResult WriteToFile();
    virtual SerializerResult ReadFromFile();

protected:
    virtual void WriteFileData(std::ostream& writeStream) = 0;
    // ReadFromFile calls it with the tag checked and fileVersion no higher than serializerVersion.
    virtual void ReadFileData(int32_t fileVersion, std::istream& readStream) = 0;

    // Goes into the file after the tag; raise it when the layout changes, and tell old files apart
    // by fileVersion.
    int32_t serializerVersion = 1;

private:
    std::filesystem::path fileName;
    std::string fileHeaderTag;
};
