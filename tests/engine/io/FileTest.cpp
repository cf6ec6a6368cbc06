/*
 * Checks writing, reading and replacing of whole files, and which relative names are accepted.
 * Each test that touches the disk works in a TempFolder of its own. Failures of Replace are
 * brought about step by step through a ReplaceFault, after which the folder is inspected.
 */
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/io/TempFolder.h"

namespace {

using File::ReplaceStep;

TEST(File, WritingLeavesExactlyTheNewBytes) {
    const TempFolder folder;
    // The explicit length keeps the zero byte and the "b" after it, which a plain C string would
    // lose.
    const std::string binary("a\0b", 3);
    File::Write(folder / "file", std::string(100'000, 'x'));
    EXPECT_EQ(File::Read(folder / "file").size(), 100'000u);
    // Far shorter than what the file held, so bytes left over from the longer text would show.
    File::Write(folder / "file", binary);
    EXPECT_EQ(File::Read(folder / "file"), binary);
    File::Replace(folder / "file", "z");
    EXPECT_EQ(File::Read(folder / "file"), "z");
}

TEST(File, MissingFilesAndFoldersCannotBeRead) {
    const TempFolder folder;
    EXPECT_THROW(File::Read(folder / "missing"), std::system_error);
    EXPECT_FALSE(File::TryRead(folder / "missing"));
    EXPECT_FALSE(File::TryRead(folder.Path()));
}

TEST(File, AReplaceFailingAtAnyStepKeepsTheOldFileAndLeavesNoLitter) {
    const TempFolder folder;
    const auto path = folder.Write("save", "old");
    for (const ReplaceStep failing :
         {ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Sync, ReplaceStep::Rename}) {
        // Asked at each step of a Replace; an empty errc lets that step go on. The fault is made
        // anew for each round.
        const File::ReplaceFault fault([failing](ReplaceStep step, const std::filesystem::path&) {
            return step == failing ? std::errc::no_space_on_device : std::errc{};
        });
        try {
            File::Replace(path, "new");
            ADD_FAILURE() << "the failure was not reported";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::no_space_on_device);
        }
        EXPECT_EQ(File::Read(path), "old");
        // Only "save" itself may remain, with no half-written file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(File, NamesThatLeaveTheirFolderAreUnsafe) {
    // A whole ".." between slashes is refused even where the path would end inside the folder, as
    // in "a//../b". Dots that are part of a longer name, as in "..a" or "...", are accepted below.
    for (const char* name : {"", "/etc/passwd", "..", "../savefile", "a/../../b", "a/..", "a//../b", "//a"}) {
        EXPECT_FALSE(File::IsSafeRelativePath(name)) << name;
    }
    for (const char* name : {"a", "a/b.json", "..a", "a..b/c", "a/", "a//b", "./a", "a/.../b"}) {
        EXPECT_TRUE(File::IsSafeRelativePath(name)) << name;
    }
}

}  // namespace
