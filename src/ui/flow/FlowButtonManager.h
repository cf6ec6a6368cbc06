#pragma once

#include <array>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Layout.h"
#include "ui/flow/FlowButton.h"

class AnchorButton;

/// Shows the side buttons that want to be shown, under the anchors and in the order that the configuration gives.
class FlowButtonManager : public SingletonBehaviour<FlowButtonManager> {
public:
    using Buttons = std::vector<Ref<FlowButton>>;
    NAMED_MEMBER_ENUM(ButtonAnchors, Anchor_Settings, Anchor_Play, Anchor_Lives);
    enum class FlowDirection { Flow_Down, Flow_Left };

    /// A button has come after the room was set up; the room adds it to its own list.
    static inline Event<const Ref<FlowButton>&> OnButtonAdded;

    static void Describe(TypeBuilder<FlowButtonManager>& type);
    /// 0 or less is no limit.
    static int GetMaxNumButtonsToDisplay(ButtonAnchors anchor);

    /// Adds to what earlier calls have read.
    void ConfigureAnchors();
    /// Finds the anchors in the loaded scenes.
    void SetAnchors();
    void SetButtons(const Buttons& buttonList);
    /// Follow it with `InitLayout`.
    void AddButton(const Ref<FlowButton>& button, ButtonAnchors anchor);
    /// Call it whenever a button's wish may have changed.
    void InitLayout();
    void ArrangeButtons(ButtonAnchors anchor, const Buttons& listOfButtons, FlowDirection dir);

private:
    /// One anchor with what belongs to it.
    struct Flow {
        bool Holds(const std::string& id) const { return std::ranges::find(ids, id) != ids.end(); }

        Ref<AnchorButton> anchor;
        std::vector<std::string> ids;
        Buttons buttons;
    };
    struct Priority {
        std::string id;
        int rank = 0;
    };

    void OnSingletonAwake() override;
    Flow& FlowOf(ButtonAnchors anchor) { return flows.at(static_cast<std::size_t>(anchor)); }
    bool ReadAnchorDefinitions(const Json& json);
    void ReadPriorities(const Json& json);
    void FindAnchor(ButtonAnchors anchor, std::string_view name);
    void SortToAnchor(const Ref<FlowButton>& button);
    Buttons InPriorityOrder(Buttons buttons) const;

    /// Without one, buttons are shown and hidden where they stand.
    Ref<Camera> camera;
    std::array<Flow, 3> flows;
    /// The first to be placed comes first.
    std::vector<Priority> buttonPriorities;
    Buttons roomButtons;
};
