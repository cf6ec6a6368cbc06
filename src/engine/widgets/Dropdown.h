#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

/// A control that opens a list of texts to choose one from.
class Dropdown : public Control {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    /// Keeps the index among the options, and raises `onValueChanged` if it changes.
    void SetValue(int index);

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnWake() override { ShowCaption(); }
    void OnDisable() override;

    Event<int> onValueChanged;

private:
    void AddRow(int index);
    void KeepListOnScreen();
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<SceneObject> popup;  // shown while it is open
    Ref<Widget> list;        // the popup's frame
    Ref<Button> row;         // hidden; copied beside itself for each option

    std::vector<Ref<Button>> rows;
};
