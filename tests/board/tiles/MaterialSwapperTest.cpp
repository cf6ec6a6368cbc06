/*
 * Checks that a newly made tile has its material replaced according to the season of the current
 * scene, by making tiles before a swapper exists, with one present, and after a change of scene.
 */
#include "engine/render/Renderer.h"
#include "support/board/BoardTest.h"

namespace {

using MaterialSwapperTest = BoardTest;

TEST_F(MaterialSwapperTest, ANewTileTakesTheFirstSwapOfTheScenesSeason) {
    for (const char* name : {"Bare", "Snowy", "Icy", "Leafy"}) Assets::Add(Material::kind, name, "{}");
    AddTemplate("Pebble", R"({"NormalTile": {}, "children": {"Model": {"SpriteRenderer": {"material": "Bare"}}}})");
    // Winter lists two swaps for Bare, and the earlier one, Snowy, has to win.
    AddTemplate("Seasons", R"({
        "MaterialSwapper": {"WinterConfig": "Winter", "SummerConfig": "Summer"},
        "children": {
            "Winter": {"MaterialSwapperConfig": {"config": [{"from": "Bare", "to": "Snowy"}, {"from": "Bare", "to": "Icy"}]}},
            "Summer": {"MaterialSwapperConfig": {"config": [{"from": "Bare", "to": "Leafy"}]}}}})");
    AddScene("GameSummer", R"({"children": {"Seasons": {"extends": "Seasons"}}})");
    const auto newTilesMaterial = [] {
        return Instantiate("Pebble")->GetComponent<NormalTile>()->tileModelRenderer->SharedMaterial()->Name();
    };

    EXPECT_EQ(newTilesMaterial(), "Bare");
    Instantiate("Seasons");
    EXPECT_EQ(newTilesMaterial(), "Snowy");
    // This scene holds the same Seasons template, so the summer list can be chosen only through
    // the scene.
    LoadScene("GameSummer");
    EXPECT_EQ(newTilesMaterial(), "Leafy");
}

}  // namespace
