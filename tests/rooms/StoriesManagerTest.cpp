/*
 * Checks that updating the story cooldowns rewrites the saved text, and that text which cannot be
 * parsed costs the old cooldowns but not the call.
 */
#include "rooms/characters/StoriesManager.h"
#include "save/SaveManager.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StoriesManagerTest = WorldTest;

TEST_F(StoriesManagerTest, UnreadableSavedCooldownsAreLoggedAndStartAfresh) {
    SaveManager& save = *SaveManager::Instance();
    StoriesManager stories;
    save.SetString("SavedCooldown", R"({"WIN_SCRIPTED": 2})");
    stories.UpdateCooldown();
    EXPECT_EQ(save.GetString("SavedCooldown"), R"({"WIN_SCRIPTED":2})");

    save.SetString("SavedCooldown", "{broken");
    stories.UpdateCooldown();
    // The log must name the key, and the count read earlier from good text must not find its way
    // back.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"SavedCooldown\"")));
    EXPECT_EQ(save.GetString("SavedCooldown"), "{}");
}

}  // namespace
