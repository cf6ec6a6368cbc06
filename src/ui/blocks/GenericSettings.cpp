/*
 * Holds the one set of switches in use and tells listeners when one changes. Instance makes the
 * object on demand, and OnWake enters it in the world's registry and reads the sound and music
 * preferences. The setters in the header go through Write, which changes the field and raises the
 * event but stores no preference.
 */
#include "ui/blocks/GenericSettings.h"

#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "ui/blocks/AnimationWrapper.h"
#include "ui/blocks/RenderWrapper.h"
#include "ui/blocks/SoundWrapper.h"
#include "ui/blocks/TextWrapper.h"

REGISTER_TYPE(GenericSettings, Component);

namespace {

struct GenericSettingsRegistry {
    Ref<GenericSettings> instance;
    // Stays true after the instance is gone, which keeps Instance from making a second one, for
    // example while a scene is torn down.
    bool createdInstance = false;
};

}  // namespace

void GenericSettings::Describe(TypeBuilder<GenericSettings>& type) {
    type.Field("narration", &GenericSettings::narration)
        .Field("useRecording", &GenericSettings::useRecording)
        .Field("autoplay", &GenericSettings::autoplay)
        .Field("arrows", &GenericSettings::arrows)
        .Field("music", &GenericSettings::music)
        .Field("sound", &GenericSettings::sound)
        .Field("tutorials", &GenericSettings::tutorials);
}

Ref<GenericSettings> GenericSettings::Instance() {
    GenericSettingsRegistry& registry = WorldState<GenericSettingsRegistry>();
    if (!registry.instance && !registry.createdInstance) {
        registry.instance = SceneObject::Create("Settings")->AddComponent<GenericSettings>();
    }
    return registry.instance;
}

Ref<GenericSettings> GenericSettings::Find(std::string_view asker) {
    Ref<GenericSettings> settings = Instance();
    if (!settings) Log::Warning("[GenericSettings] {} finds no settings, and goes by the defaults", asker);
    return settings;
}

void GenericSettings::OnWake() {
    GenericSettingsRegistry& registry = WorldState<GenericSettingsRegistry>();
    // The first to wake is the one in use; a later one leaves the registry alone. Once the
    // instance is destroyed, the next settings component to wake takes its place.
    if (!registry.instance) {
        registry.instance = this;
        registry.createdInstance = true;
    }
    AnimationWrapper::Instance();
    RenderWrapper::Instance();
    SoundWrapper::Instance();
    TextWrapper::Instance();
    // Replaces the value set in the scene without raising an event. A missing preference means on,
    // and a stored number other than 1 means off.
    sound = Preferences::GetInt("Sound", 1) == 1;
    music = Preferences::GetInt("Music", 1) == 1;
}

void GenericSettings::Write(bool& field, bool value, const Event<bool>& changed) {
    if (field == value) return;
    // Set before the event is raised, so a handler that asks the getter sees the new value, and
    // one that sets the same value again ends at the check above.
    field = value;
    changed.Raise(value);
}
