#pragma once

#include <map>

#include "engine/world/Component.h"
#include "rooms/characters/CharacterEventType.h"

class Animator;

/// One of the castle's keepers, on its placed object: it has lines and animations, and sleeps while the player is away.
class Character : public Component {
public:
    NAMED_MEMBER_ENUM(Characters, Unknown, Odrey, Tickwell, Candrel, Wardel, MrsBrewly, Featherin, Tumblet, Pompin,
                      Stovard, Count);
    /// Each is played by the animator's trigger of the same name.
    NAMED_MEMBER_ENUM(Anims, Idle, Introduction, Anticipating, Encouraging, Cheer, Wake, Talking, Positive, Negative,
                      Sleep, Sad, Greeting, Singing, CheckingTime, Happy, Unhappy, Win, Lose, Dancing, RingBell, Read);

    static void Describe(TypeBuilder<Character>& type);
    /// How the kind is spelt in text keys.
    static std::string KeyName(Characters kind);

    Characters CharacterType() const { return characterType; }
    std::string GetRandomLine(CharacterEventType eventType) const;
    /// Whether it is awake and has something to say about that.
    bool ReactsTo(CharacterEventType eventType) const { return !sleeping && lines.contains(eventType); }

    /// Does nothing while that animation is the current one.
    virtual void PlayAnimation(Anims anim);
    virtual void PlayAnimation(std::string_view name);
    void BecomeHappy() { PlayAnimation("Happy"); }
    void BecomeUnhappy() { PlayAnimation("Unhappy"); }
    void Celebrate() { PlayAnimation("Cheer"); }

    bool Sleeping() const { return sleeping; }
    /// How long it has been left alone.
    int AwaySeconds() const;
    /// Odrey never does: somebody has to ring the bell.
    void GoToSleep();
    /// It drops coins for the time that it slept, and then greets the player.
    void WakeUp();
    void WakeWithoutReward();
    float GetWakeAnimatonLength() const;

private:
    void OnWake() override;
    void OnMouseDown();
    /// Called by the idle clip, so that an animation which has run its course can be played again.
    void OnIdle() { currentAnim = Anims::Idle; }

    void UpdateType();
    void LoadLines();
    void GiveWakeReward();
    std::string PrefabId() const;

    bool sleeping = false;
    Anims currentAnim = Anims::Idle;
    Ref<Animator> characterAnimator;
    Characters characterType = Characters::Unknown;
    /// Only the types that it has lines for.
    std::map<CharacterEventType, std::vector<std::string>> lines;
};

using CharacterList = std::vector<Ref<Character>>;
