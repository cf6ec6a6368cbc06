/*
 * Checks the furniture's data without playing: the tables, the item bundles and the room scenes
 * must agree with each other. RoomCodes gives the rooms in order, and ItemsOf picks a room's items
 * out of the table by that code. From there the tests look at each item alone, at a room's items
 * together on their spots, and at the beauty they add up to.
 */
#include "economy/GameManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Paths.h"
#include "engine/assets/Resources.h"
#include "engine/io/File.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace {

using FurnitureTest = WorldTest;

/// From the boot scene's list of rooms: the code of "ENV_GS_Scene" is "GS".
std::vector<std::string> RoomCodes() {
    const Ref<SceneObject> boot = Templates::LoadScene("Boot");
    std::vector<std::string> codes;
    for (const std::string& scene :
         boot->FindChild("Managers/GameManager")->GetComponent<GameManager>()->RoomScenes()) {
        // Throws for a scene name without an underscore, so a misnamed room fails the test.
        codes.push_back(Strings::Split(scene, '_').at(1));
    }
    return codes;
}
// How deep two boxes may reach into each other before it counts as an overlap.
constexpr float tolerance = 0.005f;

/// A row of the items table.
struct FurnitureItem {
    std::string id;
    int beauty = 0;
};

// The table's name is both the file's name and the key under which its rows lie in that file.
std::vector<Json> RowsOf(const std::string& table) {
    return Json::Parse(File::Read(Paths::Streaming() / "data" / (table + ".json")))[table].Items();
}

std::vector<FurnitureItem> ItemsOf(const std::string& room) {
    std::vector<FurnitureItem> items;
    for (const Json& row : RowsOf("items")) {
        const std::string id = row["prefabID"].AsString();
        // The underscore after the code keeps a room from taking the items of another whose code
        // merely begins the same way.
        if (!id.starts_with("ITEM_" + room + "_")) continue;
        // The beauty is stored as text; one that is no number throws here instead of counting as
        // 0.
        items.push_back({id, Strings::ParseInt(row["beauty"].AsString()).value()});
    }
    return items;
}

std::shared_ptr<AssetBundle> OpenBundle(const std::string& name) {
    // Bundle files have lower-case names: "item_GS" opens "item_gs".
    return AssetBundle::Open(Paths::Streaming() / "bundle" / Strings::ToLower(name));
}

// In the object's own space. To compare boxes of different objects, transform them to the world
// first.
Bounds BoxOf(const SceneObject& object) {
    const Ref<BoxCollider> box = object.GetComponent<BoxCollider>();
    return {box->Center(), box->Size()};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    // Boxes overlap if on all three axes their centres are closer than their half sizes together,
    // less the tolerance. With half sizes of 0.5 each, centres 1.0 apart only touch, as 1.0 is not
    // below 0.995, while 0.99 apart overlaps on that axis.
    return glm::all(glm::lessThan(glm::abs(a.center - b.center), a.Extents() + b.Extents() - tolerance));
}

/// The beauty that a star of a room needs, both counted from 1.
int BeautyForStar(int room, int star) {
    int beauty = 0;
    for (const Json& row : RowsOf("starUnlocks")) {
        // Adds up the stars before it too: if the rows ask 10, 20 and 30, the second star needs 30
        // and the third 60.
        if (row["room"].AsInt() == room && row["star"].AsInt() <= star) beauty += row["beautyToUnlock"].AsInt();
    }
    return beauty;
}

TEST_F(FurnitureTest, EveryItemHasItsNameItsPictureAndABoxThatFitsItsMesh) {
    const std::string texts = Resources::LoadText("LocalizationFile").value();
    const auto pictures = OpenBundle("itemsprites");
    for (const std::string& room : RoomCodes()) {
        const auto bundle = OpenBundle("item_" + room);
        for (const FurnitureItem& item : ItemsOf(room)) {
            SCOPED_TRACE(item.id);
            EXPECT_TRUE(Strings::Contains(texts, item.id + "_name\t"));
            // "ITEM_GS_CollOak_Stool" has its picture under "Tex_ui_GS_CollOak_Stool".
            EXPECT_TRUE(pictures->Load<Sprite>(Strings::ReplaceAll(item.id, "ITEM_", "Tex_ui_")));

            const Ref<SceneObject> object = bundle->Load<SceneObject>(item.id);
            ASSERT_TRUE(object);
            // Exactly one collider, switched off or not, so that the box measured below is the
            // item's whole shape.
            EXPECT_EQ(object->GetComponentsInChildren<Collider>(Search::IncludeInactive).size(), 1u);
            const Bounds box = BoxOf(*object);
            const Bounds mesh = object->FindChild("Model")->GetComponent<MeshRenderer>()->LocalBounds();
            // The difference is taken over the three axes together: 0.2 too wide and 0.2 too deep
            // makes 0.28, which fails.
            EXPECT_LT(glm::distance(box.size, mesh.size), 0.25f) << "the mesh measures " << ToJson(mesh.size).Dump();
            EXPECT_NEAR(box.Max().y, mesh.Max().y, 0.03f) << "ornaments stand, and lamps hang, by the top of the box";
        }
    }
}

TEST_F(FurnitureTest, AllTheItemsOfARoomFitOnTheirSpotsAtOnce) {
    for (const std::string& room : RoomCodes()) {
        const Ref<SceneObject> rig = Templates::LoadScene("ENV_" + room + "_Scene")->FindChild("Room");
        // World boxes of what already stands in the room, by name. Each item joins after its own
        // check, so every pair of items is compared once.
        std::map<std::string, Bounds> taken;
        for (const Ref<SceneObject>& part : rig->Children()) {
            if (part->GetComponent<BoxCollider>()) taken[part->Name()] = BoxOf(*part).Transformed(part->LocalToWorld());
        }
        // Ladders lean into these.
        std::erase_if(taken, [](const auto& entry) { return entry.first.ends_with("Ladders"); });
        // A strip along the floor that furniture must leave free.
        taken["the characters' band"] = Bounds::FromCorners({-6, 0, -3}, {6, 1, -2});

        for (const FurnitureItem& item : ItemsOf(room)) {
            const Ref<SceneObject> spot = rig->FindChild("ItemSpots/" + item.id);
            ASSERT_TRUE(spot) << item.id << " has no spot";
            // The size comes from the item and the place from its spot in the room.
            const Bounds box = BoxOf(*LoadByName<SceneObject>(item.id)).Transformed(spot->LocalToWorld());
            for (const auto& [name, other] : taken)
                EXPECT_FALSE(Overlap(box, other)) << item.id << " runs into " << name;
            taken[item.id] = box;
        }
    }
}

TEST_F(FurnitureTest, EveryRoomCanEarnItsThreeStarsAndPaysForEach) {
    const std::vector<std::string> roomCodes = RoomCodes();
    // With no rooms the last loop would pass without checking anything.
    ASSERT_FALSE(roomCodes.empty()) << "the boot scene lists no rooms";
    for (const char* table : {"starUnlocks", "starUnlockRewards"}) {
        const std::vector<Json> rows = RowsOf(table);
        ASSERT_EQ(rows.size(), 3 * roomCodes.size()) << table;
        // Rows come in threes, in the order of the rooms: rows 0 to 2 belong to room 1, rows 3 to
        // 5 to room 2.
        for (int i = 0; i < std::ssize(rows); ++i) EXPECT_EQ(rows[i]["room"].AsInt(), i / 3 + 1) << table;
    }
    for (int i = 0; i < std::ssize(roomCodes); ++i) {
        int beauty = 0;
        for (const FurnitureItem& item : ItemsOf(roomCodes[i])) beauty += item.beauty;
        // Owning every item must be enough for the third star, or nobody could reach it.
        EXPECT_GE(beauty, BeautyForStar(i + 1, 3)) << roomCodes[i];
    }
}

}  // namespace
