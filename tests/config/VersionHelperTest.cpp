/*
 * Runs a table of version pairs through the minimum check, which compares three parts as numbers,
 * so 1.10.0 passes 1.9.5.
 */
#include <gtest/gtest.h>

#include "config/VersionHelper.h"

TEST(VersionHelperTest, ComparesThreeNumbers) {
    // An empty minimum accepts the version, a fourth part is ignored, and "1.2" falls short of
    // "1.2.1".
    const struct {
        const char* version;
        const char* minimum;
        bool isValid;
    } cases[] = {
        {"1.10.0", "1.9.5", true}, {"2.0.0", "1.99.99", true}, {"1.2.3", "1.2.3", true},   {"1.2.2", "1.2.3", false},
        {"3.0.0", "3.a.0", true},  {"1.0.0", "", true},        {"1.2.3", "1.2.3.9", true}, {"1.2", "1.2.1", false},
    };
    for (const auto& [version, minimum, isValid] : cases) {
        EXPECT_EQ(VersionHelper::IsVersionValid(version, minimum), isValid) << version << " against " << minimum;
    }
}
