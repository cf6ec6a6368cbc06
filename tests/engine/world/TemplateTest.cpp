/*
 * Writes templates, scenes and records as JSON, builds objects from them and checks the resulting
 * fields, references, bindings and errors. Cabinet gathers the kinds of field a component can
 * describe here: plain values, Refs to components and objects, an asset, a map of records and an
 * event. Its Describe connects the JSON names to the members, so both have to change together.
 * Templates are registered first and then instantiated, and a template that fails to load yields
 * an empty Ref and a logged error.
 */
#include "support/WorldTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Matt is 0, Gloss 4 and Gilt 5, so the number 5 in a record reads as Gilt.
NAMED_ENUM(Finish, Matt, Gloss = 4, Gilt);

struct Varnish : Asset {
    // The name under which such assets are added and which errors mention.
    static constexpr std::string_view kind = "varnish";
    static void Describe(TypeBuilder<Varnish>& type) { type.Field("coats", &Varnish::coats); }

    int coats = 1;
};

struct Drawer {
    // The order of these calls is the order in which ToJson writes the fields. A Drawer holds
    // further drawers, so reading and writing go down recursively.
    static void Describe(TypeBuilder<Drawer>& type) {
        type.Field("label", &Drawer::label).Field("finish", &Drawer::finish).Field("depth", &Drawer::depth);
        type.Field("inner", &Drawer::inner);
    }

    std::string label;
    Finish finish = Finish::Matt;
    float depth = 0;
    std::vector<Drawer> inner;
};

class Cabinet : public Component {
public:
    static void Describe(TypeBuilder<Cabinet>& type) {
        type.Field("size", &Cabinet::size).Field("color", &Cabinet::color).Field("twin", &Cabinet::twin);
        type.Field("parts", &Cabinet::parts).Field("varnish", &Cabinet::varnish).Field("onOpen", &Cabinet::onOpen);
        type.Field("drawers", &Cabinet::drawers).Method("Grow", &Cabinet::Grow);
    }
    void Grow(int by) { size += by; }
    // Path and size are taken down here to show that a copy has its parent and its fields before
    // it wakes.
    void OnWake() override { atWake = fmt::format("{} {}", Object().Path(), size); }

    int size = 0;
    Color color;
    Ref<Cabinet> twin;
    std::vector<Ref<SceneObject>> parts;
    AssetRef<Varnish> varnish;
    std::map<Finish, Drawer> drawers;
    Event<int> onOpen;
    std::string atWake;
};

// Adds no fields of its own; being registered with Cabinet as its base, it takes the same ones and
// can replace a Cabinet in a template.
class TallCabinet : public Cabinet {};

REGISTER_TYPE(Cabinet, Component);
REGISTER_TYPE(TallCabinet, Cabinet);

using TemplateTest = WorldTest;

}  // namespace

TEST_F(TemplateTest, ACopyWakesInPlaceWithItsReferencesTurnedInward) {
    Assets::Add("varnish", "Oak", R"({"coats": 3})");
    AddTemplate("Other", R"({"Cabinet": {"twin": "@Chest"}})");
    // References are paths: "/" is the template's root, ".." the parent, a bare name may lie
    // deeper down, and "@" leads to another template. Chest and Other refer to each other, so
    // neither can wait for the other to be finished.
    AddTemplate("Chest",
                R"({"Cabinet": {"size": 2, "twin": "Knob", "parts": ["/", "Lid/Knob", "@Other"], "varnish": "Oak"},
        "children": {"Lid": {"children": {"Knob": {"Cabinet": {"twin": "/", "parts": [".."], "varnish": {"coats": 7}}}}}}})");
    const Ref<SceneObject> room = SceneObject::Create("Room");
    const Ref<Cabinet> original = Templates::Load("Chest")->GetComponent<Cabinet>();

    const Ref<Cabinet> copy = Instantiate(original, room);

    EXPECT_EQ(copy->atWake, "Room/Chest(Clone) 2");
    EXPECT_EQ(original->atWake, "");
    EXPECT_EQ(copy->twin->Object().Path(), "Room/Chest(Clone)/Lid/Knob");
    EXPECT_TRUE(copy->twin->twin == copy);
    EXPECT_EQ(copy->twin->parts.at(0)->Name(), "Lid");
    // References inside the template are turned to the copy. Other is a template of its own, so it
    // is shared and still points to the original Chest.
    EXPECT_TRUE(copy->parts.at(2)->GetComponent<Cabinet>()->twin == original);
    EXPECT_EQ(copy->varnish, Assets::Load<Varnish>("Oak"));
    EXPECT_EQ(copy->twin->varnish->coats, 7);
    // The copy and its knob; the templates themselves are not found in the world.
    EXPECT_EQ(FindComponents<Cabinet>().size(), 2u);
}

TEST_F(TemplateTest, ExtendingOverridesReplacesAndRemoves) {
    AddTemplate("Base",
                R"({"layer": "UI", "position": [1, 2, 3], "Cabinet": {"size": 2, "color": "#FF0000", "twin": "Leg"},
        "children": {"Leg": {"Cabinet": {}}, "Leg#2": {}, "Top": {"children": {"Vase": {"Cabinet": {"size": 1}}}}}})");
    // A null removes: Leg#2 goes as a whole, while Top/Vase stays and loses its Cabinet.
    // TallCabinet keeps the color of the Cabinet it replaces and overrides the size. Leg, Top and
    // Small make three children.
    AddTemplate("Tall", R"({"extends": "Base", "TallCabinet": {"replaces": "Cabinet", "size": 9},
        "children": {"Leg#2": null, "Top/Vase": {"Cabinet": null}, "Small": {"extends": "Base", "layer": 3}}})");

    const Ref<SceneObject> tall = Instantiate("Tall");

    const Ref<TallCabinet> cabinet = tall->GetComponent<TallCabinet>();
    EXPECT_EQ(tall->Components().size(), 1u);
    EXPECT_EQ(cabinet->size, 9);
    EXPECT_EQ(cabinet->color, Colors::red);
    EXPECT_EQ(tall->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(tall->ChildCount(), 3);
    EXPECT_FALSE(tall->FindChild("Top/Vase")->GetComponent<Cabinet>());
    // A layer passes down to children that set none: UI from Base reaches the vase, and Small's
    // own 3 reaches its leg.
    EXPECT_EQ(tall->FindChild("Top/Vase")->Layer(), Layers::ui);
    EXPECT_EQ(tall->FindChild("Small/Leg")->Layer(), 3);
    // Small is built from Base on its own, so its twin is the Leg under Small and not the one
    // under Tall.
    EXPECT_EQ(tall->FindChild("Small")->GetComponent<Cabinet>()->twin->Object().Path(), "Tall(Clone)/Small/Leg");
}

TEST_F(TemplateTest, BindingsFollowTheCopyAndSubscriptionsDoNot) {
    AddTemplate("Chest", R"({"Cabinet": {"onOpen": ["Grow", {"target": "Lid", "method": "Grow", "argument": 100}]},
        "children": {"Lid": {"Cabinet": {}}}})");
    const Ref<Cabinet> first = Instantiate("Chest")->GetComponent<Cabinet>();
    first->onOpen.Subscribe([] { ADD_FAILURE(); });
    first->size = 1;

    const Ref<Cabinet> second = Instantiate(first, Ref(first->Object()));
    // Grow without an argument takes the event's, 1 + 5 = 6, while the binding to Lid brings its
    // own 100 and ignores the 5. Had the bindings stayed with the first cabinet, its size would
    // have changed.
    second->onOpen.Raise(5);

    EXPECT_EQ(first->size, 1);
    EXPECT_EQ(second->size, 6);
    EXPECT_EQ(second->Object().FindChild("Lid")->GetComponent<Cabinet>()->size, 100);
}

TEST_F(TemplateTest, BadContentGivesOneErrorWithItsPlaceAndBuildsNothing) {
    AddTemplate("Friend", R"({"Cabinet": {"twin": "@Bad"}})");
    // Pairs of a broken template and a piece of its error. Places are paths from the template's
    // root, with list items counted from 0, so "parts/1" is the second part.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"Cabinet\": ", "line 2"},
        {R"({"children": {"Lid": {"Wardrobe": {}}}})", "children/Lid/Wardrobe: there is no such component"},
        {R"({"Cabinet": {"sise": 1}})", "Cabinet/sise: Cabinet has no such field"},
        {R"({"Cabinet": {"size": "big"}})", "Cabinet/size: expected a whole number"},
        {R"({"Cabinet": {"parts": ["/", "Lid"]}})", "Cabinet/parts/1: there is no object \"Lid\""},
        {R"({"Cabinet": {"twin": "Lid"}, "children": {"Lid": {}}})", "Cabinet/twin: \"Lid\" has no fitting"},
        {R"({"Cabinet": {"varnish": "Teak"}})", "Cabinet/varnish: there is no varnish \"Teak\""},
        {R"({"Cabinet": {"onOpen": "Shrink"}})", "Cabinet/onOpen: no component here or above has the method Shrink"},
        {R"({"Cabinet": {"drawers": {"Gloss": {"finish": "Shiny"}}}})",
         "Gloss/finish: \"Shiny\" is none of Matt, Gloss"},
        {R"({"Cabinet": {"twin": "@Friend", "color": "red"}})", "Cabinet/color"},
        {R"({"children": {"Lid": {"extends": "Bad"}}})", "children/Lid/extends: \"Bad\" contains itself"},
        {R"({"postion": [1, 2]})", "postion: an object has no such property"},
    };
    for (const auto& [json, message] : cases) {
        AddTemplate("Bad", json);
        EXPECT_FALSE(Instantiate("Bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.template"), HasSubstr(message))));
        EXPECT_THAT(Scenes::Roots(), testing::IsEmpty()) << json;
    }
    // It was whole while "Bad" was being read, and must not be kept with a dead reference.
    EXPECT_FALSE(Instantiate("Friend"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TemplateTest, RecordsRoundTripInFieldOrderAndSkipWhatTheyDoNotKnow) {
    // The unknown "new" is passed over, a null label keeps its default, and fields left out are
    // written with theirs. A component in a template is stricter: there an unknown field is an
    // error.
    const Drawer drawer = FromJson<Drawer>(
        Json::Parse(R"({"new": 1, "depth": 0.1, "label": null, "inner": [{"label": "é", "finish": 5}]})"));

    EXPECT_EQ(
        ToJson(drawer).Dump(),
        R"({"label":"","finish":"Matt","depth":0.1,"inner":[{"label":"é","finish":"Gilt","depth":0.0,"inner":[]}]})");
    EXPECT_THROW(FromJson<Drawer>(Json::Parse(R"({"inner": 3})")), ContentError);
    // Nesting this deep has to end in an error, since following it by recursion could use up the
    // stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
}

TEST_F(TemplateTest, ScenesOfObjectsInCyclesLeaveNothingBehind) {
    AddScene("Ring", R"({"children": {"A": {"Cabinet": {"twin": "B", "parts": ["A", "B"], "onOpen": "B.Grow"}},
                                      "B": {"Cabinet": {"twin": "A", "onOpen": "A.Grow"}}}})");
    AddScene("Empty", "{}");
    LoadScene("Ring");
    LoadScene("Empty");
    // Taken after one full round, so whatever the first load sets up for good belongs to the
    // baseline.
    const int subscriptions = EventBase::LiveSubscriptions();

    for (int i = 0; i < 1000; ++i) {
        // Even rounds add Ring and unload it, odd ones replace the scene and then load Empty, so
        // both ways out are tried. The two cabinets refer to each other through twin and onOpen,
        // and must go all the same.
        LoadScene("Ring", i % 2 ? SceneMode::Single : SceneMode::Additive);
        ASSERT_TRUE(FindComponent<Cabinet>()->twin->twin);
        i % 2 ? Scenes::Load("Empty") : Scenes::Unload("Ring");
        Step();
        ASSERT_EQ(World::CountEntities(), 0);
    }
    EXPECT_EQ(EventBase::LiveSubscriptions(), subscriptions);
}
