#pragma once

#include "engine/world/Component.h"

/// The switches that scripted scenes ask before they narrate, play music or sound, show arrows or advance by
/// themselves. There is one in use, made on first use; a settings screen of the scene that holds the framework may
/// write them.
class GenericSettings : public Component {
public:
    static void Describe(TypeBuilder<GenericSettings>& type);

    /// Made on first use, and none once the one in use is destroyed.
    static Ref<GenericSettings> Instance();
    /// The instance, or none with a warning that names who asked: the caller then goes by the switch's default.
    static Ref<GenericSettings> Find(std::string_view asker);

    virtual bool Narration() const { return narration; }
    virtual void SetNarration(bool value) { Write(narration, value, OnNarrationChanged); }
    virtual bool UseRecording() const { return useRecording; }
    virtual void SetUseRecording(bool value) { Write(useRecording, value, OnUseRecordingChanged); }
    virtual bool Autoplay() const { return autoplay; }
    virtual void SetAutoplay(bool value) { Write(autoplay, value, OnAutoplayChanged); }
    virtual bool Arrows() const { return arrows; }
    virtual void SetArrows(bool value) { Write(arrows, value, OnArrowsChanged); }
    virtual bool Music() const { return music; }
    virtual void SetMusic(bool value) { Write(music, value, OnMusicChanged); }
    virtual bool Sound() const { return sound; }
    virtual void SetSound(bool value) { Write(sound, value, OnSoundChanged); }
    virtual bool Tutorials() const { return tutorials; }
    virtual void SetTutorials(bool value) { Write(tutorials, value, OnTutorialsChanged); }
    void OnWake() override;
    virtual bool ShouldPlayNarrationIfUseRecordingFails() const { return true; }

    // Each is raised with the switch's new value.
    Event<bool> OnNarrationChanged;
    Event<bool> OnUseRecordingChanged;
    Event<bool> OnAutoplayChanged;
    Event<bool> OnArrowsChanged;
    Event<bool> OnMusicChanged;
    Event<bool> OnSoundChanged;
    Event<bool> OnTutorialsChanged;

private:
    static void Write(bool& field, bool value, const Event<bool>& changed);

    bool narration = true;
    bool useRecording = false;
    bool autoplay = false;
    bool arrows = false;
    bool music = true;
    bool sound = true;
    bool tutorials = false;
};
