#pragma once

#include <map>

#include "engine/world/Component.h"

class AudioSource;

/// Lets clip events switch objects and play sounds that it knows by name. An unknown name does nothing.
class AnimEvents : public Component {
public:
    struct AnimParam {
        static void Describe(TypeBuilder<AnimParam>& type);

        std::string paramName;         ///< When empty, the object's own.
        Ref<SceneObject> paramObject;  ///< An audio source is named by its object.
    };

    static void Describe(TypeBuilder<AnimEvents>& type);

    void UpdateCache();
    void DeactiveSelfGameObj() { Object().SetActive(false); }
    void ActivateSelfGameObj() { Object().SetActive(true); }
    void DeactivateGameObj(const std::string& targetName);
    void ActivateGameObj(const std::string& targetName);

    virtual void PlayAudioSource(const std::string& audioSrcName);
    virtual void PlayGameObjAudio(const std::string& gameObjName) { PlayAudioSource(gameObjName); }
    virtual void PlayAudioSourceOneShot(const std::string& audioSrcName);
    virtual void StopAudioSource(const std::string& audioSrcName);
    virtual void StopGameObjAudio(const std::string& gameObjName) { StopAudioSource(gameObjName); }

    void OnStart() override { UpdateCache(); }

    std::vector<AnimParam> animParameters;

private:
    Ref<SceneObject> Cached(const std::string& name) const;
    Ref<AudioSource> SourceNamed(const std::string& name) const;

    std::map<std::string, Ref<SceneObject>> cachedParams;
};
