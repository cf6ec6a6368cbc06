/*
 * Reads the changelog versions from configuration, offers one the player has not had yet, and pays
 * its reward on claiming. UpdateValues() fills the list that CheckShowChangelog() searches, and
 * the popup calls Claim() with the chosen entry. The saved changelog version links the steps:
 * entries at or below it are passed over.
 */
#include "economy/changelog/ChangelogManager.h"

#include "config/BuildInfo.h"
#include "config/VersionHelper.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/changelog/ChangelogPopup.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"

void ChangelogManager::UpdateValues() {
    // Cleared before any early return, so empty or unreadable text leaves no versions rather than
    // old ones.
    changelogVersions.clear();
    const std::string text = ConfigManager::ChangelogVersions().GetString("changelogVersions");
    if (text.empty()) return;
    Json list;
    try {
        list = Json::Parse(text);
    } catch (const std::exception& error) {
        Log::Error("[ChangelogManager] The changelog versions cannot be read: {}", error.what());
        return;
    }
    for (const Json& entry : list["changelogVersions"].Items()) {
        const auto number = [&](std::string_view name) { return entry[name].IsInteger(); };
        // The types are tested before reading, so one bad entry is skipped and the others are
        // kept.
        if (!number("changelogVersion") || !number("hardCurrencyReward") || !number("softCurrencyReward") ||
            !entry["minimumClientVersion"].IsString()) {
            Log::Error("[ChangelogManager] A changelog version cannot be read, and is left out: {}", entry.Dump());
            continue;
        }
        changelogVersions.push_back({entry["changelogVersion"].AsInt(), entry["hardCurrencyReward"].AsInt(),
                                     entry["softCurrencyReward"].AsInt(), entry["minimumClientVersion"].AsString()});
    }
}

bool ChangelogManager::HasCompletedInitialTutorial() { return GameManager::Instance()->Level() > 1; }

void ChangelogManager::CheckShowChangelog() {
    const int saved = SaveKeys::ChangelogVersion.Value();
    // Searches from the back and stops at the first match, so the table must list newer versions
    // last. With 3 saved and 3, 4, 5 listed, 5 is offered, or 4 if the app is too old for 5.
    for (auto entry = changelogVersions.rbegin(); entry != changelogVersions.rend(); ++entry) {
        if (saved >= entry->changelogVersion) continue;
        if (!VersionHelper::IsVersionValid(BuildInfo::AppVersionId(), entry->minimumClientVersion)) continue;
        if (HasCompletedInitialTutorial()) {
            // The entry is copied into the callback, because UpdateValues() may rebuild the list
            // before the player claims.
            ShowChangelogPopup(entry->changelogVersion, entry->softCurrencyReward, entry->hardCurrencyReward,
                               [version = *entry] { Claim(version); });
        } else {
            // A player still on the first level has the version marked as seen, with no popup and
            // no reward, and so is not shown it later.
            SaveKeys::ChangelogVersion.SetValue(entry->changelogVersion);
        }
        return;
    }
}

void ChangelogManager::Claim(const ChangelogVersion& version) {
    const int soft = version.softCurrencyReward;
    const int hard = version.hardCurrencyReward;
    GameManager::Instance()->GiveRewards({.softCurrency = soft, .hardCurrency = hard}, GameManager::Location::ChangeLog,
                                         "Changelog", true, false);
    AnalyticManager::Instance()->LogChangeLogClaimed(soft, hard);
    // Saved on claiming and not on showing, so an unclaimed changelog is offered again at the next
    // check.
    SaveKeys::ChangelogVersion.SetValue(version.changelogVersion);

    // The prompt comes at most once per set flag. If it cannot be shown now, the flag stays set
    // for a later claim.
    if (!NotificationsManager::CanShowNotificationPopup() || !SaveKeys::FirstTimeUpdateApp.Value()) return;
    SaveKeys::FirstTimeUpdateApp.SetValue(false);
    NotificationsManager::Instance()->ShowPromptNotificationPopup(
        "MENU_ENABLE_NOTIFICATIONS_TITLE", "MENU_ENABLE_NOTIFICATIONS_UPDATE_BODY",
        "MENU_ENABLE_NOTIFICATIONS_UPDATE_OK_BTN", "MENU_ENABLE_NOTIFICATIONS_UPDATE_CANCEL_BTN", "UpdateApp", {},
        true);
}
