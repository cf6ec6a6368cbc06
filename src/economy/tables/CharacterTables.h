#pragma once

#include <string>
#include <vector>

template <class T>
class TypeBuilder;

/// One step of a character's story.
struct StoryInfo {
    static void Describe(TypeBuilder<StoryInfo>& type);

    std::string id;
    std::string anim;
    std::string other;
    int time = 0;
};

/// How soon a story may be told again.
struct StoryCooldown {
    static void Describe(TypeBuilder<StoryCooldown>& type);

    std::string id;
    int number = 0;
    std::string type;
    int priority = 0;
};

/// What a character who has slept that long drops on waking.
struct WakeReward {
    int hoursAway = 0;
    int softCurrencyValue = 0;
    int softCurrencyCount = 0;
};

std::vector<StoryInfo> LoadStoryData();
std::vector<StoryCooldown> LoadStoryCooldownData();
std::vector<WakeReward> LoadWakeRewardsData();
