/*
 * Shows the chosen option as a caption and offers the others in a popup list. Open copies the
 * hidden row for each option; a click on a copy closes the list, which destroys the copies, and
 * then sets the value. SetValue refreshes the caption before it raises the event.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/Engine.h"

REGISTER_TYPE(Dropdown, Control);

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("popup", &Dropdown::popup)
        .Field("list", &Dropdown::list)
        .Field("row", &Dropdown::row)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("CloseList", &Dropdown::Close);
}

void Dropdown::SetValue(int index) {
    // The upper limit is applied first, so that an empty list, whose limit is -1, still ends at 0.
    // With three options, 7 becomes 2 and -4 becomes 0.
    const int allowed = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, allowed) == allowed) return;
    ShowCaption();
    onValueChanged.Raise(value);
}

void Dropdown::Open() {
    if (options.empty() || popup->IsActiveSelf()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    popup->SetActive(true);
    KeepListOnScreen();
}

void Dropdown::Close() {
    if (popup) popup->SetActive(false);
    // `rows` is emptied before the loop, so closing twice destroys nothing twice.
    for (const Ref<Button>& shown : std::exchange(rows, {})) {
        if (shown) shown->Object().Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::AddRow(int index) {
    const Ref<Button> added = rows.emplace_back(Instantiate(row, row->Object().Parent()));
    added->Object().SetName(fmt::format("Option{}", index));
    // The row it was copied from is hidden.
    added->Object().SetActive(true);
    added->GetComponentInChildren<Label>(Search::IncludeInactive)->SetText(options[index]);
    added->onClick.Subscribe(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::KeepListOnScreen() {
    // Side 0 ties the list's top edge to its parent's bottom, so it hangs down; side 1 ties its
    // bottom edge to the parent's top, so it stands above.
    const auto hang = [&](float side) {
        list->SetAnchor({{0, side}, {1, side}});
        list->SetPivot({0.5f, 1 - side});
    };
    hang(0);
    // Measured after hanging it down. A list that fits neither way ends up above.
    if (list->ScreenRect().y < 0) hang(1);
}

void Dropdown::ShowCaption() {
    // A value that came in as a field has not been through SetValue's limits, so it is checked
    // here.
    if (caption) caption->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}
