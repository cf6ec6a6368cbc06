#pragma once

#include "engine/base/NamedEnum.h"

/// The tutorials. A member's name is the save key of its completion, so none may be renamed.
NAMED_ENUM(TutorialId, Dust, StarStartRoom, ReceiveCharacterMission, MissionPopupGameLoopSequence, OpenCharacterMission,
           WinDialogues, OpenShop, SelectItemCategory, SelectItemPurchase, DecoPurchaseSequence, ConfirmPurchase,
           DecoDialogues, DoComboCombo, LaunchPuzzleLevel, DoGemMatch, DoRowCombo, BuyDirectionnalPart2, BuyRadiusPart2,
           BuyColorBombPart2, WakeCharactersUp, PurchaseHammer, DoBombCombo, GetRidBlocker2, DoColorBombCombo,
           GetRidBlocker3, GetRidBlocker4, GetRidBlocker5, GetRidBlocker6, GetRidBlocker7, GetRidBlocker8,
           GetRidBlocker9, GetRidBlocker10, GetRidBlocker11, GetRidBlocker12, GetRidBlocker13, GetRidBlocker14,
           GrowlenIntro, WinLevel20, LoseLevel20, StartEndOfContent, Count);
