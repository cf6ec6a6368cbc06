#pragma once

#include <string>
#include <vector>

/// The gift of coins and crystals that tells, once, what a new version of the game brings.
class ChangelogManager {
public:
    /// The table's one row, "changelogVersions".
    struct ChangelogVersionList {
        /// One version of the changelog and its gift.
        struct ChangelogVersion {
            int changelogVersion = 0;
            int hardCurrencyReward = 0;
            int softCurrencyReward = 0;
            /// major.minor.patch
            std::string minimumClientVersion;
        };

        std::vector<ChangelogVersion> changelogVersions;
    };
    using ChangelogVersion = ChangelogVersionList::ChangelogVersion;

    static inline std::vector<ChangelogVersion> changelogVersions;

    /// A version that cannot be read is logged and left out.
    static void UpdateValues();
    /// In a room: offers the newest version not yet handled that this game can show, or passes it by at level 1.
    static void CheckShowChangelog();
    static bool HasCompletedInitialTutorial();

private:
    static void Claim(const ChangelogVersion& version);
};
