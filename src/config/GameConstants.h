#pragma once

#include "config/OTAData.h"
#include "config/SaveFileKeys.h"
#include "config/SceneConstants.h"
#include "config/SonvardEvents.h"
#include "engine/base/NamedEnum.h"

/// The fixed names that the game's modules share.
namespace GameConstants {

/// False in a development build, which keeps the debug menu and overlays.
bool IsProduction();
bool IsStaging();

namespace GameConfig {
inline constexpr int ExtraMoveMultiplier = 20;
inline constexpr int ExtraScorePerStar = 5;
inline constexpr int ExtraScorePerTriggerTile = 1;
}  // namespace GameConfig

NAMED_ENUM(Powerups, Hammer, ColorBomb, Directional, Bomb);

/// The scenes that are loaded by name.
namespace Scenes {
inline constexpr char ODREYS_BEDROOM[] = "ENV_QMR_Scene";
inline constexpr char DINING_ROOM[] = "ENV_DINR_Scene";
inline constexpr char LIBRARY[] = "ENV_LIB_Scene";
inline constexpr char DOORS[] = "Doors_2";
inline constexpr char GAME[] = "Game";
inline constexpr char GRAND_STAIRCASE[] = "ENV_GS_Scene";
inline constexpr char ROOM_MENU[] = "RoomMenu";
inline constexpr char SPLASH[] = "Splash";
}  // namespace Scenes

/// The pictures that are loaded by name.
namespace Pictures {
inline constexpr char LEVEL_BACKDROP[] = "Game/BG_Quillary";
}  // namespace Pictures

/// Where a piece of furniture may be placed.
namespace ItemFunctions {
inline constexpr char GroundSurface[] = "Ground-Surface";
inline constexpr char Grounded[] = "Grounded";
inline constexpr char Ornament[] = "Ornament";
inline constexpr char Wall[] = "Wall";
inline constexpr char Ceiling[] = "Ceiling";
inline constexpr char Ladder[] = "Ladder";
}  // namespace ItemFunctions

/// The legal links in the text of the age gate.
namespace CoppaLinkIds {
inline constexpr char PrivacyPolicy[] = "privacy_policy_link_id";
inline constexpr char TermsOfUse[] = "terms_of_use_link_id";
inline constexpr char Eula[] = "eula_link_id";
}  // namespace CoppaLinkIds

/// The pages that come with the game, in its data folder; {0} stands for the language.
namespace WebLinks {
inline constexpr char PrivacyPolicy[] = "pages/{0}/privacy.html";
inline constexpr char TermsOfUse[] = "pages/{0}/terms.html";
inline constexpr char Eula[] = "pages/{0}/licence.html";
inline constexpr char CustomerSupport[] = "pages/en/support.html";
inline constexpr char DNSMI[] = "pages/en/privacy.html#your-data";
inline constexpr char CaliforniaPrivacyRights[] = "pages/en/privacy.html#california";
inline constexpr char ChildrenPrivacyPolicy[] = "pages/en/privacy.html#children";
}  // namespace WebLinks

/// The templates of the room characters.
namespace Prefabs {
inline constexpr char ODREY[] = "CHAR_ODREY";
inline constexpr char TICKWELL[] = "CHAR_TICKWELL";
inline constexpr char CANDREL[] = "CHAR_CANDREL";
inline constexpr char WARDEL[] = "CHAR_WARDEL";
inline constexpr char MSBREWLY[] = "CHAR_MSBREWLY";
inline constexpr char TUMBLET[] = "CHAR_TUMBLET";
inline constexpr char FEATHERIN[] = "CHAR_FEATHERIN";
inline constexpr char POMPIN[] = "CHAR_POMPIN";
}  // namespace Prefabs

}  // namespace GameConstants

namespace BrimoraTools {
inline bool IsDebugBuild() { return !GameConstants::IsProduction(); }
}  // namespace BrimoraTools
