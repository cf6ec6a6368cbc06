/*
 * Checks that layers, masks and tags agree however they are named, and that manifest data survives
 * a trip from JSON to objects and back.
 */
#include "config/GameConstants.h"
#include "config/ManifestData.h"
#include "support/WorldTest.h"

namespace {

using ConstantsTest = WorldTest;

TEST_F(ConstantsTest, ALayerIsTheSameByNameByNumberAndByMember) {
    using GameConstants::Layers::GameLayer;
    EXPECT_EQ(Layers::Named("Buildable"), 29);
    EXPECT_EQ(GameConstants::Layers::GetHitMask({GameLayer::Walls, GameLayer::UI}),
              LayerMask::Of(31) | LayerMask::Of("UI"));
    // With no layer to avoid, the mask holds every layer; an empty list does not mean an empty
    // mask.
    EXPECT_EQ(GameConstants::Layers::GetAvoidMask({}), LayerMask::Everything());
}

TEST_F(ConstantsTest, ATagAloneMakesNoBuilding) {
    const auto chair = SceneObject::Create("Chair");
    chair->SetTag("Building");
    EXPECT_TRUE(GameConstants::Tags::Compare(*chair, GameConstants::Tags::GameTag::Building));
    EXPECT_FALSE(GameConstants::Tags::IsBuilding(*chair));
}

TEST(ManifestData, KeepsLargeSizesAndWritesTextsNeverSetAsNull) {
    // 5000000000 does not fit in 32 bits, so sizes need a 64-bit type. A null text and an empty
    // one stay distinct, an absent VersionId is written as null, and assets come out sorted by
    // name, with font before music.
    const auto manifest = FromJson<ManifestData>(Json::Parse(R"({"Content": {"music": {"Name": "music",
        "Size": 5000000000, "Hash": "0a", "Required": true, "DeviceRequirements": null, "BuildId": 7},
        "font": {"Name": "font", "DeviceRequirements": "", "VersionId": "1.2"}}})"));
    EXPECT_EQ(ToJson(manifest).Dump(),
              R"({"Content":{"font":{"Name":"font","Size":0,"Hash":"","Required":false,"DeviceRequirements":"",)"
              R"("VersionId":"1.2","BuildId":0},"music":{"Name":"music","Size":5000000000,"Hash":"0a",)"
              R"("Required":true,"DeviceRequirements":null,"VersionId":null,"BuildId":7}}})");
}

}  // namespace
