// Reads fuzzed bytes as the save file, plain and enciphered, and its backup as well.

#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/io/File.h"
#include "engine/io/TempFolder.h"
#include "save/SaveFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetPrintLevel(Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one folder serves the whole run and each input overwrites the files of the one
    // before.
    static TempFolder persistent;
    Paths::SetPersistent(persistent.Path());
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    File::Replace(SaveFile::SaveFilePath(), bytes);
    File::Replace(SaveFile::SaveFileCopyPath(), bytes);
    SaveFile save;
    // One SaveFile reads under both keys, so the second read starts from whatever state the first
    // left. Nothing is expected of the values; an input fails only by a crash or an escaping
    // exception.
    for (const SaveFile::CipherKey& key :
         {SaveFile::CipherKey(), SaveFile::CipherKey("any key will do for a fuzzer")}) {
        for (const SavedValue& value : save.Read(key)) static_cast<void>(value.key.size());
    }
    return 0;
}
