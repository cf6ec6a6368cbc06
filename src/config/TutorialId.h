#pragma once

#include "engine/base/NamedEnum.h"

/// The tutorials. A member's name is the save key of its completion, so none may be renamed.
NAMED_ENUM(TutorialId, Dust, StarStartRoom, ReceiveCharacterMission, MissionPopupGameLoopSequence, OpenCharacterMission,
           WinDialogues, OpenShop, SelectItemCategory, SelectItemPurchase, DecoPurchaseSequence, ConfirmPurchase,
           DecoDialogues, DoComboCombo, LaunchPuzzleLevel, DoGemMatch, DoRowCombo, BuyDirectionnalPart2, BuyRadiusPart2,
           BuyColorBombPart2, WakeCharactersUp, PurchaseHammer, DoBombCombo, GetRidBlocker2, DoColorBombCombo,
           GetRidBlocker3, GetRidBlocker4, GetRidBlocker5, GetRidBlocker6, GetRidBlocker7, GetRidBlocker8,
           GetRidBlocker9, GetRidBlocker10, GetRidBlocker11, GetRidBlocker12, GetRidBlocker13, GetRidBlocker14,
           GrowlenIntro, WinLevel20, LoseLevel20, StartEndOfContent, GetRidBlocker15, GetRidBlocker16, GetRidBlocker17,
           GetRidBlocker18, GetRidBlocker19, GetRidBlocker20, GetRidBlocker21, GetRidBlocker22, GetRidBlocker23,
           GetRidBlocker24, GetRidBlocker25, GetRidBlocker26, GetRidBlocker27, GetRidBlocker28, GetRidBlocker29,
           GetRidBlocker30, GetRidBlocker31, GetRidBlocker32, GetRidBlocker33, GetRidBlocker34, GetRidBlocker35,
           GetRidBlocker36, GetRidBlocker37, GetRidBlocker38, GetRidBlocker39, GetRidBlocker40, GetRidBlocker41,
           GetRidBlocker42, GetRidBlocker43, GetRidBlocker44, GetRidBlocker45, GetRidBlocker46, GetRidBlocker47,
           GetRidBlocker48, GetRidBlocker49, GetRidBlocker50, GetRidBlocker51, GetRidBlocker52, GetRidBlocker53,
           GetRidBlocker54, GetRidBlocker55, GetRidBlocker56, GetRidBlocker57, Count);
