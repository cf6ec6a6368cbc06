/*
 * Drives the developer overlay by simulated fingers and by direct calls, then checks a small
 * dialog and a label that removes its own object. Raw finger state is set first and the world is
 * stepped afterwards, because the manager reacts during steps. A test component counts its draws,
 * which shows whether the manager calls the provider that was picked.
 */
#include "devtools/tools/DebugGUIDialog.h"
#include "devtools/tools/DebugGUIManager.h"
#include "devtools/tools/TolvDevelopmentLabel.h"
#include "engine/input/RawInput.h"
#include "support/WorldTest.h"

namespace {

/// A component that offers a debug GUI.
class Offering : public Component {
public:
    // Registering the method by name makes it known to the type system, so it can be called
    // although it is private.
    static void Describe(TypeBuilder<Offering>& type) { type.Method("OnDebugGUI", &Offering::OnDebugGUI); }
    int drawn = 0;

private:
    void OnDebugGUI() { ++drawn; }
};
REGISTER_TYPE(Offering, Component);

using DebugGUIManagerTest = WorldTest;

// A finger stays down until it is set up again, so a release must cover as many fingers as the
// press did.
void Fingers(int count, bool down) {
    for (int i = 0; i < count; ++i) RawInput::SetFinger(i, {100.0f + 50 * i, 100}, down);
}

TEST_F(DebugGUIManagerTest, FourFingersFlipTheListOnceAndAPickedProviderDraws) {
    const Ref<DebugGUIManager> manager = DebugGUIManager::Instance();
    Step();
    Fingers(5, true);
    // Five fingers count as well as four, and holding them for several steps flips the list a
    // single time. They must be lifted before the next press flips it back.
    Step(3);
    EXPECT_TRUE(manager->IsMainGUIVisible());
    Fingers(5, false);
    Step(2);
    Fingers(4, true);
    Step(2);
    EXPECT_FALSE(manager->IsMainGUIVisible());
    Fingers(4, false);
    Step(2);

    const Ref<Offering> provider = Spawn<Offering>("Provider");
    manager->CollectAllDebugGUIs();
    // Collecting again must not list the same provider twice.
    manager->CollectAllDebugGUIs();
    ASSERT_EQ(manager->Providers().size(), 1u);
    manager->Activate(provider);
    Step(2);
    // The picked provider is drawn once a step.
    EXPECT_EQ(provider->drawn, 2);
    // The list again, after a destroyed provider leaves it.
    EXPECT_TRUE(manager->SwitchGUIEnableState());
    EXPECT_FALSE(manager->ActiveGUIBehavior());
    provider->Object().Destroy();
    Step(2);
    EXPECT_TRUE(manager->Providers().empty());
}

TEST_F(DebugGUIManagerTest, TheDialogWaitsDisabledAndTheLabelRemovesItsObject) {
    const Ref<DebugGUIDialog> dialog = Spawn<DebugGUIDialog>("Dialog");
    // The dialog switches itself off when it is created and is enabled by ShowDialog.
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_EQ(dialog->windowRect.width, static_cast<float>(Screen::Width() / 3));
    dialog->ShowDialog("Title", "Hello");
    EXPECT_EQ(dialog->message, "\n\n\nHello\n\n\n");
    EXPECT_TRUE(dialog->IsEnabled());
    const Ref<TolvDevelopmentLabel> label = Spawn<TolvDevelopmentLabel>("Label");
    Step();
    EXPECT_FALSE(label);
}

}  // namespace
