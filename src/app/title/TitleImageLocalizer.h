#pragma once

#include "engine/world/Component.h"

/// Shows the one title image that is in the player's language. Languages may share an image.
class TitleImageLocalizer : public Component {
public:
    static void Describe(TypeBuilder<TitleImageLocalizer>& type);

    void SelectLocalizedImage();

private:
    void OnStart() override { SelectLocalizedImage(); }

    Ref<SceneObject> englishTitle;
    Ref<SceneObject> japaneseTitle;
    Ref<SceneObject> koreanTitle;
    Ref<SceneObject> simplifiedChineseTitle;
    Ref<SceneObject> traditionalChineseTitle;
    Ref<SceneObject> frenchTitle;
    Ref<SceneObject> italianTitle;
    Ref<SceneObject> germanTitle;
    Ref<SceneObject> spanishTitle;
    Ref<SceneObject> russianTitle;
    Ref<SceneObject> portugueseTitle;
};
