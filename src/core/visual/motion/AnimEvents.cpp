/*
 * Lets named events switch objects on and off and control their sounds. UpdateCache turns the
 * configured list into a map from name to object, and the handlers look their targets up there, so
 * a name works only once UpdateCache has stored it. Unknown names are ignored.
 */
#include "core/visual/motion/AnimEvents.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

REGISTER_TYPE(AnimEvents, Component);

void AnimEvents::AnimParam::Describe(TypeBuilder<AnimParam>& type) {
    type.Field("paramName", &AnimParam::paramName).Field("paramObject", &AnimParam::paramObject);
}

void AnimEvents::Describe(TypeBuilder<AnimEvents>& type) {
    // The strings are the names by which the methods are registered, so renaming one breaks
    // whatever refers to it by that name.
    type.Field("animParameters", &AnimEvents::animParameters)
        .Method("DeactiveSelfGameObj", &AnimEvents::DeactiveSelfGameObj)
        .Method("ActivateSelfGameObj", &AnimEvents::ActivateSelfGameObj)
        .Method("DeactivateGameObj", &AnimEvents::DeactivateGameObj)
        .Method("ActivateGameObj", &AnimEvents::ActivateGameObj)
        .Method("PlayAudioSource", &AnimEvents::PlayAudioSource)
        .Method("PlayGameObjAudio", &AnimEvents::PlayGameObjAudio)
        .Method("PlayAudioSourceOneShot", &AnimEvents::PlayAudioSourceOneShot)
        .Method("StopAudioSource", &AnimEvents::StopAudioSource)
        .Method("StopGameObjAudio", &AnimEvents::StopGameObjAudio);
}

void AnimEvents::UpdateCache() {
    for (AnimParam& param : animParameters) {
        // An unnamed entry takes its object's name, so one that holds an object called "Spark" is
        // found as "Spark". The name is written back into the list and stays even if the object is
        // renamed later.
        if (param.paramName.empty() && param.paramObject) param.paramName = param.paramObject->Name();
        // When two entries share a name, the later one wins.
        cachedParams[param.paramName] = param.paramObject;
    }
}

void AnimEvents::DeactivateGameObj(const std::string& targetName) {
    if (const Ref<SceneObject> target = Cached(targetName)) target->SetActive(false);
}

void AnimEvents::ActivateGameObj(const std::string& targetName) {
    if (const Ref<SceneObject> target = Cached(targetName)) target->SetActive(true);
}

void AnimEvents::PlayAudioSource(const std::string& audioSrcName) {
    if (const Ref<AudioSource> source = SourceNamed(audioSrcName)) source->Play();
}

void AnimEvents::PlayAudioSourceOneShot(const std::string& audioSrcName) {
    if (const Ref<AudioSource> source = SourceNamed(audioSrcName)) source->PlayOneShot(source->clip);
}

void AnimEvents::StopAudioSource(const std::string& audioSrcName) {
    if (const Ref<AudioSource> source = SourceNamed(audioSrcName)) source->Stop();
}

// Gives null for an unknown name and, being const, adds no entry for it as operator[] would.
Ref<SceneObject> AnimEvents::Cached(const std::string& name) const {
    const auto found = cachedParams.find(name);
    return found == cachedParams.end() ? nullptr : found->second;
}

// Null covers both an unknown name and an object without an audio source, so callers need a single
// check.
Ref<AudioSource> AnimEvents::SourceNamed(const std::string& name) const {
    const Ref<SceneObject> cached = Cached(name);
    return cached ? cached->GetComponent<AudioSource>() : nullptr;
}
