/*
 * Bakes short sounds that the tests write as JSON and ABC sources, then checks the results by
 * decoding the clips, loading their assets and playing them through the sound engine.
 */
#include <cstdlib>

#include "bake/BakeTest.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Speaker.h"

namespace {

/// The highest sample, where 1 is full scale.
float PeakOf(const std::string& clip) {
    OggDecoder decoder(Assets::Read("ogg", clip).value().bytes);
    int peak = 0;
    // The absolute value is taken as an int, so a sample of -32768 becomes 32768 without overflow,
    // and the division below gives exactly 1.
    for (const std::int16_t sample : decoder.Read(decoder.Seconds())) peak = std::max(peak, std::abs(sample));
    return static_cast<float>(peak) / 32768;
}

TEST_F(BakeTest, SoundsComeOutEquallyLoudAndUnclipped) {
    Write("sounds/a.json", R"({
        "faint": {"sox": "synth 0.3 sine 440 vol 0.01"},
        "full":  {"sox": "synth 0.3 sine 440"},
        "click": {"sox": "synth 0.002 sine 2000"},
        "chime": {"variants": [{"clip": "full"}, {"layers": [{"instrument": "celesta", "notes": "ceg"},
                                                             {"sox": "synth 0.1 pinknoise", "delay": 0.1}]}]}})");
    BakeCleanly();
    EXPECT_NEAR(PeakOf("faint"), PeakOf("full"), 0.02);
    EXPECT_THAT(PeakOf("click"), testing::AllOf(testing::Gt(0.5), testing::Lt(0.9)));
    EXPECT_GT(PeakOf("chime_2"), 0.15);
    EXPECT_NEAR(Assets::Load<AudioClip>("full")->seconds, 0.3, 0.001);
    EXPECT_THAT(Assets::Load<SoundEvent>("chime")->clips, testing::ElementsAre("full", "chime_2"));
}

TEST_F(BakeTest, ALoopingTuneLastsExactlyAsWrittenAndStreamsToADevice) {
    Write("sounds/air.loop.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|\nQ:1/4=60\nG2z2|\n");
    Write("sounds/a.json", R"({"music": {"clip": "air", "loop": true}, "tap": {"sox": "synth 0.1 sine 440"}})");
    BakeCleanly();
    // Four beats at 120 a minute last 2 s and four at 60 last 4 s, the closing rest included.
    EXPECT_NEAR(Assets::Load<AudioClip>("air")->seconds, 6, 0.005);

    // OpenAL Soft reads this when it starts up, so it has to be set before Speaker::Open.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto speaker = Speaker::Open();
    ASSERT_TRUE(speaker);
    Sound::Post("music");
    Sound::Post("tap");
    // Seven seconds outlast both the 6 s tune and the 0.1 s tap, so only a loop can still be
    // playing.
    Wait(7);
    EXPECT_TRUE(Sound::IsPlaying("music"));
    EXPECT_FALSE(Sound::IsPlaying("tap"));
    Sound::Stop("music");
    EXPECT_FALSE(Sound::IsPlaying("music"));
    Wait(1);
}

}  // namespace
