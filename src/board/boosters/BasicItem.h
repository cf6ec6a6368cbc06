#pragma once

#include <optional>
#include <string>

#include "board/tiles/DestroyEffect.h"
#include "board/turn/BoosterEvents.h"
#include "board/turn/Holds.h"

class Match3BoardGameLogic;

/// A booster at work: it acts once on the running level, holding the board meanwhile, and then removes itself.
class BasicItem : public Component {
public:
    static void Describe(TypeBuilder<BasicItem>& type);

    static inline Event<BasicItem&>& OnStartUsingAnyItem = BoosterEvents::startUsingAnyItem;
    /// It takes effect and can no longer be taken back; the item's own event comes first.
    Event<BasicItem&> OnActuallyUsingItem;
    static inline Event<BasicItem&> OnActuallyUsingAnyItem;
    Event<BasicItem&> OnFinishUsingItem;

    virtual std::string ItemName() const { return {}; }
    const std::string& NameSingular() const { return nameSingularKey; }
    std::string NamePlural() const { return "UNUSED"; }
    virtual bool CanBeUsed() const { return true; }
    /// Between taking effect and finishing.
    bool IsRunning() const { return boardHold.has_value(); }

    virtual void StartUsingItem(Match3BoardGameLogic& logic);
    virtual void CancelUsingItem() { DoDestroy(); }

protected:
    void OnDestroy() override { boardHold.reset(); }
    /// Takes effect, shows the effect, and has `DoItem` run at the moment when that strikes.
    virtual void StartItemEffects();
    virtual void ActuallyUsingItem();
    /// An override does its work first and then calls this, which finishes and has the board checked.
    virtual void DoItem();
    virtual void FinishUsingItem();
    virtual void DoDestroy() { Object().Destroy(); }

    Ref<Match3BoardGameLogic> boardLogic;
    /// The item's own object unless set.
    Ref<SceneObject> effectPosition;

private:
    void SpawnEffect();

    Ref<SceneObject> effectPrefab;
    Vec3 effectOffset{0};
    std::string nameSingularKey;
    /// The timings on `effectPrefab`.
    Ref<DestroyEffect> destroyEffect;
    std::optional<BoardHold> boardHold;
};
