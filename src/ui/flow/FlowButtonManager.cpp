/*
 * Reads from the configuration which button ids belong to which anchor and how they rank, sorts
 * the room's buttons into one list for each anchor, and then shows and places them. The ids must
 * be read before SetButtons, which sorts by them, and the anchors found before InitLayout, which
 * skips an anchor that has no object. InitLayout can be repeated, as it asks each button anew
 * whether it is activated.
 */
#include "ui/flow/FlowButtonManager.h"

#include "data/ConfigManager.h"
#include "data/StaticDataManager.h"
#include "ui/flow/AnchorButton.h"

REGISTER_TYPE(FlowButtonManager, Component);

namespace {

using ButtonAnchors = FlowButtonManager::ButtonAnchors;

// An empty setting is not parsed but gives a default Json, which the readers check by its size.
Json ReadSetting(std::string_view key) {
    const std::string text = ConfigManager::General().GetString(key);
    return text.empty() ? Json() : Json::Parse(text);
}

std::optional<ButtonAnchors> AnchorNamed(std::string_view name) {
    if (name == "lives") return ButtonAnchors::Anchor_Lives;
    if (name == "play") return ButtonAnchors::Anchor_Play;
    if (name == "settings") return ButtonAnchors::Anchor_Settings;
    return std::nullopt;
}

}  // namespace

void FlowButtonManager::Describe(TypeBuilder<FlowButtonManager>& type) {
    type.Field("camera", &FlowButtonManager::camera);
}

int FlowButtonManager::GetMaxNumButtonsToDisplay(ButtonAnchors anchor) {
    // Only the lives anchor has a configured limit; -1 leaves the others without one.
    return anchor == ButtonAnchors::Anchor_Lives ? ConfigManager::General().GetInt("MAX_NUMBER_OF_OFFER_BUTTONS") : -1;
}

void FlowButtonManager::ConfigureAnchors() {
    // Priorities are read only once the anchor definitions have been accepted in full.
    if (ReadAnchorDefinitions(ReadSetting("MENU_FLOW_ANCHORS"))) ReadPriorities(ReadSetting("MENU_FLOW_PRIORITIES"));
}

void FlowButtonManager::SetAnchors() {
    FindAnchor(ButtonAnchors::Anchor_Settings, "Setting");
    FindAnchor(ButtonAnchors::Anchor_Play, "Play");
    FindAnchor(ButtonAnchors::Anchor_Lives, "Live");
}

void FlowButtonManager::SetButtons(const Buttons& buttonList) {
    roomButtons = buttonList;
    // Only the buttons are cleared. The ids stay, since SortToAnchor needs them to place the new
    // list.
    for (Flow& flow : flows) flow.buttons.clear();
    for (const Ref<FlowButton>& button : buttonList) {
        if (button) SortToAnchor(button);
    }
    InitLayout();
}

void FlowButtonManager::AddButton(const Ref<FlowButton>& button, ButtonAnchors anchor) {
    const auto hasSameId = [&](const Ref<FlowButton>& known) { return known && known->id == button->id; };
    // A duplicate id stops here, before the event, so listeners don't hear of it. The button
    // itself must not be null, as its id is read.
    if (std::ranges::any_of(roomButtons, hasSameId)) return;
    roomButtons.push_back(button);
    OnButtonAdded.Raise(button);

    Flow& flow = FlowOf(anchor);
    if (flow.Holds(button->id)) return;
    // Keeping the id as well lets a later SetButtons sort this button to an anchor again.
    flow.ids.push_back(button->id);
    flow.buttons.push_back(button);
}

void FlowButtonManager::InitLayout() {
    for (const ButtonAnchors anchor : EnumValues<ButtonAnchors>()) {
        const FlowDirection dir =
            anchor == ButtonAnchors::Anchor_Play ? FlowDirection::Flow_Left : FlowDirection::Flow_Down;
        ArrangeButtons(anchor, FlowOf(anchor).buttons, dir);
    }
}

void FlowButtonManager::ArrangeButtons(ButtonAnchors anchor, const Buttons& listOfButtons, FlowDirection dir) {
    const Ref<AnchorButton> anchorButton = FlowOf(anchor).anchor;
    if (!anchorButton) return;
    const int limit = GetMaxNumButtonsToDisplay(anchor);
    int activatedCount = 0;
    for (const Ref<FlowButton>& button : InPriorityOrder(listOfButtons)) {
        const bool isActivated = button->IsActivated();
        if (isActivated) ++activatedCount;
        // The count includes this button, so with a limit of 2 the third activated one gets 3 and
        // is hidden. Buttons that are not activated don't use up a place.
        button->Object().SetActive(isActivated && (limit <= 0 || activatedCount <= limit));
        // This asks the button and not the limit, so activated buttons beyond the limit are still
        // moved into the group, though switched off.
        if (!camera || !button->IsActivated()) continue;

        SceneObject& group = anchorButton->layoutGroup->Object();
        button->Object().SetParent(group);
        // Flowing down, each button goes last and the group keeps the priority order. Flowing
        // left, each goes first, so A, B, C end up as C, B, A and the highest priority stands
        // rightmost in a left-to-right layout.
        button->Object().SetSiblingIndex(dir == FlowDirection::Flow_Left ? 0 : group.ChildCount() - 1);
    }
}

void FlowButtonManager::OnSingletonAwake() {
    const Ref<StaticDataManager> data = StaticDataManager::Instance();
    // Covers data that arrives or is loaded again later; the check below covers data that is
    // already there.
    data->DataLoaded.Subscribe(this, &FlowButtonManager::ConfigureAnchors);
    // The data is usually loaded long before there is a room.
    if (ConfigManager::General().DataCount() > 0) ConfigureAnchors();
}

bool FlowButtonManager::ReadAnchorDefinitions(const Json& json) {
    if (json.Size() == 0) {
        Log::Warning("[DATA] NULL JsonDATA");
        return false;
    }
    for (const Json& entry : json["flowAnchors"].Items()) {
        const std::optional<ButtonAnchors> anchor = AnchorNamed(entry["anchor"].AsString());
        if (!anchor) {
            Log::Warning("Unrecognized anchor in JSON!");
            // Entries before the unknown anchor have already been added and stay.
            return false;
        }
        FlowOf(*anchor).ids.push_back(entry["id"].AsString());
    }
    return true;
}

void FlowButtonManager::ReadPriorities(const Json& json) {
    if (json.Size() == 0) {
        Log::Warning("[DATA] NULL JsonData");
        return;
    }
    for (const Json& entry : json["flowPriorities"].Items()) {
        const std::string& id = entry["id"].AsString();
        // The first entry for an id wins, also over one from a later reading.
        if (std::ranges::find(buttonPriorities, id, &Priority::id) != buttonPriorities.end()) {
            Log::Warning("Already have priority for {}. ignoring.", id);
        } else {
            buttonPriorities.push_back({id, entry["priority"].AsInt()});
        }
    }
    // Lower ranks come first, and equal ranks keep their order. InPriorityOrder relies on this, as
    // it compares places in the list and not the ranks.
    std::ranges::stable_sort(buttonPriorities, {}, &Priority::rank);
}

// Takes the first component found with this type. If there is none, the anchor keeps what it had;
// the name serves only the warning.
void FlowButtonManager::FindAnchor(ButtonAnchors anchor, std::string_view name) {
    for (const Ref<AnchorButton>& candidate : FindComponents<AnchorButton>()) {
        if (candidate->anchorType == anchor) {
            FlowOf(anchor).anchor = candidate;
            return;
        }
    }
    Log::Warning("[FlowButtonManager] Can't find the {} button", name);
}

// The anchors are tried in this order, so an id listed under both lives and play goes to lives. An
// id listed nowhere leaves the button out of the layout.
void FlowButtonManager::SortToAnchor(const Ref<FlowButton>& button) {
    for (const ButtonAnchors anchor :
         {ButtonAnchors::Anchor_Lives, ButtonAnchors::Anchor_Play, ButtonAnchors::Anchor_Settings}) {
        if (FlowOf(anchor).Holds(button->id)) {
            FlowOf(anchor).buttons.push_back(button);
            return;
        }
    }
    Log::Warning("Unrecognized button id: {}", button->id);
}

// Works on its own copy, so the caller's list keeps its order and its null entries.
FlowButtonManager::Buttons FlowButtonManager::InPriorityOrder(Buttons buttons) const {
    std::erase_if(buttons, [](const Ref<FlowButton>& button) { return !button; });
    // A button without a priority is found at the end.
    std::ranges::stable_sort(buttons, {}, [this](const Ref<FlowButton>& button) {
        // The place in the sorted priorities is the sort key. With b before a there, the buttons
        // a, x, b come out as b, a, x.
        return std::ranges::find(buttonPriorities, button->id, &Priority::id);
    });
    return buttons;
}
