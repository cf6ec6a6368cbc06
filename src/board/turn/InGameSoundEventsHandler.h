#pragma once

#include <functional>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/world/Component.h"

/// Answers the board's and the features' events with sounds for the length of one level, by the `SoundRow`s.
class InGameSoundEventsHandler : public Component {
private:
    void OnWake() override { RegisterSoundEvents(); }
    void RegisterSoundEvents();
};

/// Gives a static event its sound, at file scope beside the class that raises it:
/// `const SoundRow crumbles{MossTile::OnLayerLost, "moss_sfx"};`, or with a handler in place of the name.
class SoundRow {
public:
    template <class... Args>
    SoundRow(Event<Args...>& event, const char* soundEvent)
        : SoundRow(event, [soundEvent] { Sound::Post(soundEvent); }) {}

    template <class... Args, class Handler>
    SoundRow(Event<Args...>& event, Handler handler) {
        All().push_back([&event, handler](Component& owner) { event.Subscribe(&owner, handler); });
    }

private:
    friend class InGameSoundEventsHandler;

    static std::vector<std::function<void(Component&)>>& All();
};
