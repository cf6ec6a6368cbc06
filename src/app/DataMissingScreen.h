#pragma once

#include "engine/world/Component.h"

class Label;

/// Tells the player which of the game's files are missing or damaged, and ends the game when they have read it.
class DataMissingScreen : public Component {
public:
    static constexpr char sceneName[] = "DataMissing";
    /// What the start-up found, one line each.
    static inline std::vector<std::string> problems;

    static void Describe(TypeBuilder<DataMissingScreen>& type);

private:
    void OnWake() override;
    void Quit();

    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Label> detailText;
    Ref<Label> quitText;
};
