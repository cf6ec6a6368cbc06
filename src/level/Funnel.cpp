/*
 * Logs analytics steps for chosen moments in chosen levels. Report works out which level a moment
 * belongs to from the player's present level, then goes through the whole table and logs each row
 * that matches both. A moment and level without a row log nothing, so callers can report without
 * knowing which levels are followed.
 */
#include "level/Funnel.h"

#include "economy/GameManager.h"
#include "services/analytics/AnalyticManager.h"

namespace Funnel {

namespace {

using enum Moment;

// A step is logged when both its moment and its level match the report.
struct Step {
    Moment moment;
    /// The level that is being played, or has just been won.
    int level;
    // Sent to analytics exactly as written, so a change of spelling or number changes the name of
    // the step that is logged.
    const char* name;
};

// Rows may share a moment and a level, and are then logged in table order: SummaryLeft in level 1
// gives step 25 and then step 26. Levels 7 and 10 have their closing steps under UnlockLeft, so
// SummaryLeft logs nothing there. Level 6 has no rows at all.
constexpr Step steps[] = {
    {PreviewShown, 1, "19_level1_preview_displayed"},
    {PlayPressed, 1, "20_level1_play_pressed"},
    {IntroShown, 1, "21_Level1_Intro_Displayed"},
    {SummaryShown, 1, "24_level1_end_summary"},
    {SummaryLeft, 1, "25_level1_end_summary_next_pressed"},
    {SummaryLeft, 1, "26_level1_Deco_loading_displayed"},
    {PreviewShown, 2, "37_level2_preview_displayed"},
    {PlayPressed, 2, "38_level2_play_pressed"},
    {IntroShown, 2, "39_Level2_Intro_Displayed"},
    {SummaryShown, 2, "42_level2_end_summary"},
    {SummaryLeft, 2, "43_level2_end_summary_next_pressed"},
    {SummaryLeft, 2, "44_level2_Deco_loading_displayed"},
    {PreviewShown, 3, "47_level3_preview_displayed"},
    {PlayPressed, 3, "48_level3_play_pressed"},
    {IntroShown, 3, "49_Level3_Intro_Displayed"},
    {SummaryShown, 3, "52_level3_end_summary"},
    {SummaryLeft, 3, "53_level3_end_summary_next_pressed"},
    {SummaryLeft, 3, "54_level3_Deco_loading_displayed"},
    {PreviewShown, 4, "57_level4_preview_displayed"},
    {PlayPressed, 4, "58_level4_play_pressed"},
    {IntroShown, 4, "59_Level4_Intro_Displayed"},
    {SummaryShown, 4, "62_level4_end_summary"},
    {SummaryLeft, 4, "63_level4_end_summary_next_pressed"},
    {SummaryLeft, 4, "64_level4_Deco_loading_displayed"},
    {PreviewShown, 5, "67_level5_preview_displayed"},
    {PlayPressed, 5, "68_level5_play_pressed"},
    {IntroShown, 5, "69_Level5_Intro_Displayed"},
    {SummaryShown, 5, "72_level5_end_summary"},
    {SummaryLeft, 5, "73_level5_end_summary_next_pressed"},
    {SummaryLeft, 5, "74_level5_Deco_loading_displayed"},
    {SummaryShown, 7, "75_level7_end_summary"},
    {UnlockShown, 7, "76_level7_PowerUp1_Unlock"},
    {UnlockLeft, 7, "77_level7_PowerUp1_Unlock_next_pressed"},
    {UnlockLeft, 7, "78_level7_end_summary_next_pressed"},
    {PreviewShown, 8, "81_level8_preview_displayed"},
    {PlayPressed, 8, "82_level8_play_pressed"},
    {IntroShown, 8, "83_Level8_Intro_Displayed"},
    {SummaryShown, 8, "86_level8_end_summary"},
    {SummaryLeft, 8, "87_level8_end_summary_next_pressed"},
    {SummaryLeft, 8, "88_level8_Deco_loading_displayed"},
    {SummaryShown, 10, "89_Level10_end_summary"},
    {UnlockShown, 10, "90_level10_PowerUp2_Unlock"},
    {UnlockLeft, 10, "91_level10_PowerUp2_Unlock_next_pressed"},
    {UnlockLeft, 10, "92_level10_end_summary_next_pressed"},
    {PreviewShown, 11, "95_level11_preview_displayed"},
    {PlayPressed, 11, "98_level11_play_pressed"},
    {IntroShown, 11, "99_Level11_Intro_Displayed"},
    {SummaryShown, 11, "100_level11_end_summary"},
    {SummaryLeft, 11, "101_level11_end_summary_next_pressed"},
    {SummaryLeft, 11, "102_level11_Deco_loading_displayed"},
    {PreviewShown, 13, "105_level13_preview_displayed"},
    {PlayPressed, 13, "108_level13_play_pressed"},
    {IntroShown, 13, "109_Level13_Intro_Displayed"},
    {SummaryShown, 13, "110_level13_end_summary"},
    {SummaryLeft, 13, "111_level13_end_summary_next_pressed"},
    {SummaryLeft, 13, "112_leve13_Deco_loading_displayed"},
    {PreviewShown, 16, "115_level16_preview_displayed"},
    {PlayPressed, 16, "118_level16_play_pressed"},
    {IntroShown, 16, "119_Level16_Intro_Displayed"},
    {SummaryShown, 16, "120_level16_end_summary"},
    {SummaryLeft, 16, "121_level16_end_summary_next_pressed"},
    {SummaryLeft, 16, "122_level16_Deco_loading_displayed"},
};

}  // namespace

void Report(Moment moment) {
    // Relies on the order of Moment: from SummaryShown on, the player's level has already gone up
    // by the win. A new moment has to be placed on the side of SummaryShown that fits it.
    const bool hasAdvanced = moment >= SummaryShown;
    // After a win in level 7 the player is at 8, so SummaryShown looks for 8 - 1 = 7 and logs step
    // 75. PreviewShown then looks for 8 and logs step 81.
    const int level = GameManager::Instance()->Level() - (hasAdvanced ? 1 : 0);
    for (const Step& step : steps) {
        // The search goes on after a match because a later row may match too. Nothing remembers
        // what was logged, so the same moment reported twice is logged twice.
        if (step.moment == moment && step.level == level) AnalyticManager::Instance()->LogFunnelStep(step.name, level);
    }
}

}  // namespace Funnel
