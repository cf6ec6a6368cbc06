#include "game/GameTest.h"

using StartUpTest = GameTest;

TEST_F(StartUpTest, ReachesTheSplashScene) {
    Start();
    Do("until scene Splash");
}
