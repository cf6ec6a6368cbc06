/*
 * Runs materials from JSON text through the asset store and checks what comes out: inherited
 * properties, the error a bad source leaves, and how far a renderer's edits reach. The fixture
 * supplies the templates, instances and collected errors. Sources are added under a name before
 * anything loads or instantiates by that name.
 */
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MaterialTest = WorldTest;

TEST_F(MaterialTest, IsReadWithItsPropertiesOverThoseItExtends) {
    Assets::Add("material", "Base", R"({"shader": "Additive", "_Alpha": 0.5, "_Color": "#FF0000", "_Speed": 2})");
    Assets::Add("material", "Wind", R"({"extends": "Base", "_Speed": 3, "_MainTex_ST": [2, 1, 0.25, 0]})");
    const AssetRef<Material> wind = Assets::Load<Material>("Wind");

    EXPECT_EQ(wind->GetShader().blend, BlendMode::Additive);
    // The tint joins two inherited properties: the red of _Color and the 0.5 of _Alpha as its
    // alpha.
    EXPECT_EQ(wind->Tint(), Colors::red.WithAlpha(0.5f));
    EXPECT_EQ(wind->GetFloat("_Speed"), 3);
    // The offset is the last two numbers of _MainTex_ST, here 0.25 and 0.
    EXPECT_EQ(wind->GetTextureOffset(), Vec2(0.25f, 0));
}

TEST_F(MaterialTest, FaultsNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {{R"({"shader": "Velvet"})", "Velvet"},
                                                         {R"({"_MainTex": "nothing"})", "_MainTex"},
                                                         {R"({"colour": 1})", "colour"}};
    for (const auto& [source, mention] : cases) {
        Assets::Add("material", "Bad", source);
        EXPECT_FALSE(Assets::Load<Material>("Bad"));
        // ElementsAre with one matcher demands exactly one error per source, so an error left over
        // from the previous case would fail this one.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(mention)));
    }
}

TEST_F(MaterialTest, ARenderersOwnMaterialAndMeshChangeItAlone) {
    Assets::Add("material", "Frost", "{}");
    AddTemplate("Pane", R"({"MeshRenderer": {"mesh": "Quad", "material": "Frost"}})");
    const Ref<MeshRenderer> changed = Instantiate("Pane")->GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> other = Instantiate("Pane")->GetComponent<MeshRenderer>();

    changed->OwnMaterial()->SetFloat("_Alpha", 0.25f);
    changed->OwnMesh()->SetColors({Colors::red});
    EXPECT_EQ(changed->OwnMaterial()->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(changed->OwnMesh()->Colors().front(), Colors::red);
    // An empty material source reads _Alpha as 1, so 0.25 here would mean the edit had reached the
    // shared material.
    EXPECT_EQ(other->SharedMaterial()->GetFloat("_Alpha"), 1);
    EXPECT_EQ(other->SharedMesh()->Colors().front(), Colors::white);

    changed->SetMaterial(other->SharedMaterial());
    // Having been given a shared material again, the renderer must not hand that same one out as
    // its own, or the next edit would show on the other pane.
    EXPECT_NE(changed->OwnMaterial(), other->SharedMaterial());
}

}  // namespace
