/*
 * Checks how locale names are read, how dialogs follow one another and which addresses the desktop
 * agrees to open. Refusals are checked twice, by the returned false and by the warning that
 * TakeWarnings collects.
 */
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/RecordingDevice.h"
#include "support/WorldTest.h"

namespace {

using DeviceTest = WorldTest;

TEST_F(DeviceTest, LocaleNamesLoseTheirEncodingAndModifier) {
    // Everything from the "." or "@" on is cut off. "C" names no language and becomes en_US.
    for (const auto& [name, code] :
         {std::pair{"pt_BR.UTF-8", "pt_BR"}, {"de_DE@euro", "de_DE"}, {"eo", "eo"}, {"C.UTF-8", "en_US"}}) {
        EXPECT_EQ(DeviceLocale::Parse(name).Code(), code);
    }
}

TEST_F(DeviceTest, AnAnswerMayShowTheNextDialog) {
    RecordingDevice& device = RecordingDevice::Current();
    int answer = -1;
    device.ShowDialog({.title = "First"}, [&](int button) {
        answer = button;
        // Shown while the first answer is still being handled, so the device must have let go of
        // the first dialog before it calls back, or it would clear the second.
        device.ShowDialog({.title = "Second"}, {});
    });
    device.AnswerDialog(2);
    EXPECT_EQ(answer, 2);
    ASSERT_TRUE(device.CurrentDialog());
    EXPECT_EQ(device.CurrentDialog()->title, "Second");
}

TEST_F(DeviceTest, TheDesktopOpensNothingButWebAndMailAddresses) {
    for (const char* url : {"market://details?id=x", "file:///etc/passwd", "--help"}) {
        EXPECT_FALSE(DesktopDevice().OpenUrl(url));
    }
    EXPECT_THAT(TakeWarnings(), testing::Each(testing::HasSubstr("Nothing on this platform opens")));
}

TEST_F(DeviceTest, ADesktopWithoutAnOpenerSaysSoRatherThanPretending) {
    // Copied, because setenv may invalidate what getenv returned. PATH is put back before the
    // checks, so later tests in the process find it as it was.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "", 1);
    const bool opened = DesktopDevice().OpenUrl("https://quillary.invalid/help");
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No program on this desktop opens pages")));
}

}  // namespace
