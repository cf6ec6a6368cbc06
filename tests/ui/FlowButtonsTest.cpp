/*
 * Checks which flow buttons appear under which anchor, and in what order. The fixture fills the
 * configuration, loads a menu with two anchors and has the manager set them up; the tests then
 * hand over buttons and read the active children of each anchor. A change to a button shows only
 * after `InitLayout` has run again.
 */
#include "data/ConfigManager.h"
#include "support/WorldTest.h"
#include "ui/flow/AnchorButton.h"
#include "ui/flow/FlowButtonManager.h"

namespace {

using testing::ElementsAre;

// Lets a test switch a button on or off through `autoActivate` alone.
struct SwitchedButton : FlowButton {
    bool IsActivated() const override { return autoActivate; }
};

REGISTER_TYPE(SwitchedButton, FlowButton);

class FlowButtonsTest : public WorldTest {
protected:
    // The tables are read before the manager wakes, as in the game.
    FlowButtonsTest() {
        const auto row = [](const char* id, const char* value) { return Json::Object({{"id", id}, {"value", value}}); };
        // The last two values are JSON inside a text. Button "a" has an anchor but no priority,
        // and at most two offer buttons may show.
        const Json rows = Json::Array({
            row("MAX_NUMBER_OF_OFFER_BUTTONS", "2"),
            row("MENU_FLOW_ANCHORS", R"({"flowAnchors": [
                {"id": "a", "anchor": "lives"}, {"id": "b", "anchor": "lives"}, {"id": "c", "anchor": "lives"},
                {"id": "x", "anchor": "play"}]})"),
            row("MENU_FLOW_PRIORITIES",
                R"({"flowPriorities": [{"id": "b", "priority": 2}, {"id": "c", "priority": 1}]})"),
        });
        ConfigManager::General().Init(Json::Object({{"generalConfig", rows}}).Dump(), {"id"}, "");
        AddScene("Menu", R"({"children": {
            "Eye": {"Camera": {}, "FlowButtonManager": {"camera": "."}},
            "Lives": {"Widget": {}, "ColumnLayout": {}, "AnchorButton": {"anchorType": "Anchor_Lives", "layoutGroup": "."}},
            "Play": {"Widget": {}, "RowLayout": {}, "AnchorButton": {"anchorType": "Anchor_Play", "layoutGroup": "."}}
        }})");
        LoadScene("Menu");
        FlowButtonManager::Instance()->SetAnchors();
    }

    // The object is named after the id, so `ShownUnder` can answer with ids.
    static Ref<FlowButton> MakeButton(const std::string& id) {
        const Ref<FlowButton> button = Spawn<SwitchedButton>(id);
        button->id = id;
        button->autoActivate = true;
        return button;
    }
    // Keeps the order of the children, which is the order of the layout, and leaves out those that
    // are switched off.
    static std::vector<std::string> ShownUnder(std::string_view anchor) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : SceneObject::Find(anchor)->Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(FlowButtonsTest, TheLivesAnchorShowsTheFirstFewByPriority) {
    const Ref<FlowButton> c = MakeButton("c");
    FlowButtonManager::Instance()->SetButtons({MakeButton("a"), MakeButton("b"), c});
    // A lower number comes first: c has 1, b has 2, and a, without a priority, comes last and
    // falls to the limit of two.
    EXPECT_THAT(ShownUnder("Lives"), ElementsAre("c", "b"));
    c->autoActivate = false;
    // With c out, b moves up and a takes the free place.
    FlowButtonManager::Instance()->InitLayout();
    EXPECT_THAT(ShownUnder("Lives"), ElementsAre("b", "a"));
}

TEST_F(FlowButtonsTest, ALateButtonJoinsOnceAndFlowsLeftOfPlay) {
    const auto manager = FlowButtonManager::Instance();
    manager->SetButtons({MakeButton("x")});
    // "y" is in no table, so the anchor comes from the call.
    manager->AddButton(MakeButton("y"), FlowButtonManager::ButtonAnchors::Anchor_Play);
    // Another object with an id that is already known: it is ignored, although it asks for a
    // different anchor.
    manager->AddButton(MakeButton("y"), FlowButtonManager::ButtonAnchors::Anchor_Lives);
    manager->InitLayout();
    EXPECT_THAT(ShownUnder("Play"), ElementsAre("y", "x"));
    EXPECT_THAT(ShownUnder("Lives"), ElementsAre());
}

}  // namespace
