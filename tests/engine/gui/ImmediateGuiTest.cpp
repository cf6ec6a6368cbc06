/*
 * Checks that an exception thrown while one window draws neither stops the other windows nor
 * spoils later frames. FailingWindow can throw between the opening and closing ImGui calls, and
 * its counter goes up only when a pass is completed.
 */
#include <imgui.h>

#include "engine/gui/ImmediateGui.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A developer window that fails halfway through drawing when told to, with its window and an id still open.
class FailingWindow : public GuiComponent {
public:
    static void Describe(TypeBuilder<FailingWindow>&) {}
    void OnGUI() override {
        ImGui::Begin(Object().Name().c_str());
        ImGui::PushID("row");
        ImGui::Text("%d", drawn);
        // Leaves Begin and PushID without their closing calls, so whoever calls OnGUI has to
        // restore the ImGui stacks before the next window draws.
        if (fails) throw std::runtime_error("no such key");
        ImGui::PopID();
        ImGui::End();
        ++drawn;
    }

    bool fails = false;
    int drawn = 0;
};
REGISTER_TYPE(FailingWindow, GuiComponent);

using ImmediateGuiTest = WorldTest;

TEST_F(ImmediateGuiTest, AWindowThatFailsIsLoggedAndTheFramesGoOnWhole) {
    const Ref<FailingWindow> failing = Spawn<FailingWindow>("Failing");
    const Ref<FailingWindow> after = Spawn<FailingWindow>("After");
    failing->fails = true;
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnGUI failed: no such key")));
    EXPECT_EQ(after->drawn, 1) << "the windows after it are drawn in the same pass";

    failing->fails = false;
    Step();
    Step();
    // Of three passes the first threw before the count, which leaves 2 here against 3 for the
    // other window.
    EXPECT_EQ(failing->drawn, 2);
    EXPECT_EQ(after->drawn, 3);
    EXPECT_GT(ImmediateGui::LastDrawCommandCount(), 0);
}

}  // namespace
