/*
 * Checks the runtime inspector: how number fields parse, which inspector serves a class, and how
 * the hierarchy and inspector windows follow a changing scene. The fixture installs the debugger
 * in a Debug build. Inspectors are registered by static objects before any test runs, while the
 * selected object sits in a static member of the inspector window that the tests set and the
 * fixture clears.
 */
#include "config/BuildInfoStore.h"
#include "devtools/debugger/Debugger.h"
#include "devtools/debugger/GUIConsole.h"
#include "devtools/debugger/ModuleManager.h"
#include "devtools/debugger/fps/GUIFPS.h"
#include "devtools/debugger/inspector/DefaultRuntimeInspector.h"
#include "devtools/debugger/inspector/GUIHierarchy.h"
#include "devtools/debugger/inspector/GUIInspector.h"
#include "devtools/debugger/inspector/RuntimeGUILayout.h"
#include "devtools/debugger/inspector/RuntimeInspector.h"
#include "devtools/debugger/inspector/RuntimeTransformInspector.h"
#include "engine/input/RawInput.h"
#include "support/WorldTest.h"

namespace {

using Quarvel::Vantle::Debugger::DebuggerRootObject;
using Quarvel::Vantle::Debugger::GUIConsole;
using Quarvel::Vantle::Debugger::InstallDebugger;
using Quarvel::Vantle::Debugger::Modules::ModuleManager;
using Quarvel::Vantle::Debugger::Modules::Inspector::CustomRuntimeInspectorAttribute;
using Quarvel::Vantle::Debugger::Modules::Inspector::CustomRuntimeInspectorBase;
using Quarvel::Vantle::Debugger::Modules::Inspector::DefaultRuntimeInspector;
using Quarvel::Vantle::Debugger::Modules::Inspector::GUIHierarchy;
using Quarvel::Vantle::Debugger::Modules::Inspector::GUIInspector;
using Quarvel::Vantle::Debugger::Modules::Inspector::InspectableElement;
using Quarvel::Vantle::Debugger::Modules::Inspector::RuntimeInspector;
using Quarvel::Vantle::Debugger::Modules::Inspector::RuntimeTransformInspector;
namespace Fps = Quarvel::Vantle::Debugger::Modules::Fps;
namespace RuntimeGUILayout = Quarvel::Vantle::Debugger::Modules::Inspector::RuntimeGUILayout;

class InspectorTest : public WorldTest {
protected:
    // The configuration comes before the installation, which depends on it. The warnings of the
    // start are dropped so that they do not mix with those of a test.
    InspectorTest() {
        BuildInfo::UpdateData(R"({"client.vantle.app.BuildConfiguration": "Debug"})");
        InstallDebugger();
        Step();
        TakeWarnings();
    }
    // The selection is static and would otherwise outlive the world whose object it points to.
    ~InspectorTest() override { GUIInspector::inspectedObject.reset(); }
};

TEST_F(InspectorTest, NumberTextsThatDoNotParseKeepTheOldValue) {
    EXPECT_EQ(RuntimeGUILayout::ParseOr<float>("abc", 4.5f), 4.5f);
    EXPECT_EQ(RuntimeGUILayout::ParseOr<float>("12", 4.5f), 12);
    // The whole text has to be a number of the type asked for: "1.5" is not cut down to 1 as an
    // int, so the old 3 stays. Blanks around a number are allowed.
    EXPECT_EQ(RuntimeGUILayout::ParseOr<int>("1.5", 3), 3);
    EXPECT_EQ(RuntimeGUILayout::ParseOr<long long>(" -7 ", 3), -7);
}

/// Two inspectors, of which the one for a base class serves its derived classes too.
struct BaseInspector : CustomRuntimeInspectorBase {};
// Registered for the exact class, yet not the one handed out, because the inherited one comes
// first.
struct ExactInspector : CustomRuntimeInspectorBase {};
// The flag says whether derived classes are served too. Static objects of one file are built from
// top to bottom, so this one registers before the one for the console; swapping the two would
// change which inspector the console gets.
const CustomRuntimeInspectorAttribute forWidgets("GuiComponent", true,
                                                 [] { return std::make_unique<BaseInspector>(); });
const CustomRuntimeInspectorAttribute forConsole("GUIConsole", false,
                                                 [] { return std::make_unique<ExactInspector>(); });

TEST_F(InspectorTest, AnInheritedInspectorRegisteredFirstServesDerivedClasses) {
    RuntimeInspector& inspector = *ModuleManager::GetModule<RuntimeInspector>();
    // Not loaded: every class gets the default.
    EXPECT_TRUE(dynamic_cast<DefaultRuntimeInspector*>(inspector.GetInspectorForType("Transform").get()));
    // Custom inspectors are consulted only once the module is loaded, so the same question about
    // Transform now has another answer.
    ModuleManager::LoadModule("RuntimeInspector");
    EXPECT_TRUE(dynamic_cast<RuntimeTransformInspector*>(inspector.GetInspectorForType("Transform").get()));
    // GUIConsole has an inspector of its own, but the earlier one for its base class GuiComponent
    // already accepts it. The first match wins, not the closest.
    EXPECT_TRUE(dynamic_cast<BaseInspector*>(inspector.GetInspectorForType("GUIConsole").get()));
    EXPECT_TRUE(dynamic_cast<BaseInspector*>(inspector.GetInspectorForType("GuiComponent").get()));
    EXPECT_TRUE(dynamic_cast<DefaultRuntimeInspector*>(inspector.GetInspectorForType("Debugger").get()));
    // With the default declined, a class that has no inspector of its own gives null.
    EXPECT_EQ(inspector.GetInspectorForType("Debugger", false), nullptr);
}

TEST_F(InspectorTest, TheHierarchyListsActiveRootsAndTheInspectorFollowsComponents) {
    const Ref<SceneObject> root = SceneObject::Create("Zed");
    const Ref<SceneObject> child = SceneObject::Create("Child", root);
    child->SetActive(false);
    // An inactive root is left out of the list, while "Zed" stays in it although its child is
    // inactive.
    SceneObject::Create("Hidden")->SetActive(false);
    const Ref<GUIHierarchy> hierarchy = DebuggerRootObject()->GetComponent<GUIHierarchy>();
    hierarchy->RefreshObjects();
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : hierarchy->RootObjects()) names.push_back(object->Name());
    EXPECT_THAT(names, testing::Contains("Zed"));
    EXPECT_THAT(names, testing::Not(testing::Contains("Hidden")));

    GUIInspector::inspectedObject = std::make_unique<InspectableElement>(DebuggerRootObject());
    const std::size_t before = GUIInspector::inspectedObject->InspectorCount();
    const Ref<Fps::GUIFPS> extra = DebuggerRootObject()->AddComponent<Fps::GUIFPS>();
    // One check works in both directions: it adds an inspector for a component that appeared and
    // drops the one of a component that is gone. The removal below takes effect at once, so no
    // frame is needed in between.
    GUIInspector::inspectedObject->CheckForNewComponents();
    EXPECT_EQ(GUIInspector::inspectedObject->InspectorCount(), before + 1);
    extra->RemoveComponentNow();
    GUIInspector::inspectedObject->CheckForNewComponents();
    EXPECT_EQ(GUIInspector::inspectedObject->InspectorCount(), before);
    // The console already got its inspector when the element was made, so asking for it to be set
    // up again is reported as an error.
    GUIInspector::inspectedObject->GetComponentInspector(DebuggerRootObject()->GetComponent<GUIConsole>());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("was already registered.")));

    // Both windows open with F2 and draw the object.
    RawInput::SetKey(Key::F2, true);
    Step();
    RawInput::SetKey(Key::F2, false);
    Step();
    EXPECT_TRUE(hierarchy->visible());
    EXPECT_TRUE(DebuggerRootObject()->GetComponent<GUIInspector>()->visible());
    hierarchy->Expand(root);
    Step();
    // The inspected object is destroyed while the window shows it. Afterwards the selection may be
    // empty or still there, as long as it no longer claims that its object exists.
    DebuggerRootObject()->Destroy();
    Step(2);
    EXPECT_FALSE(GUIInspector::inspectedObject && GUIInspector::inspectedObject->inspectedExists());
}

}  // namespace
