/*
 * Plays the room editor through touches on a running game and compares what stands in the room
 * with the layout, the coins, the storage and the save. A test begins in the castle on an empty
 * save folder, and entering again restarts the game on that folder, which is how saving is proved.
 * Items come in either at exact coordinates, without the shop, or at a spot the editor picks.
 * Gestures then work in screen pixels, so world points go through the main camera first. Item
 * references belong to the running game and have to be looked up again after a restart.
 */
#include "economy/GameManager.h"
#include "economy/rooms/ItemInventory.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widgets.h"
#include "game/GameTest.h"
#include "localisation/Localization.h"
#include "playtest/Sight.h"
#include "rooms/camera/TouchSpots.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/ItemSpawner.h"
#include "rooms/editor/PositionCheck.h"
#include "rooms/editor/SpotFinder.h"
#include "rooms/items/BuildManagerV2.h"
#include "rooms/items/CharacterFace.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EditorItem = Ref<PlaceableBuildingV2>;

const std::string editorStool = "ITEM_GS_CollOak_Stool";
const std::string candlestick = "ITEM_GS_CollOak_Candlestick";
const std::string sideTable = "ITEM_GS_CollOak_SideTable";
const std::string longTable = "ITEM_GS_CollOak_LongTable";
const std::string editorSofa = "ITEM_GS_CollRoyal_Sofa";
const std::string editorTallClock = "ITEM_GS_CollScholar_Clock";
const std::string painting = "ITEM_GS_CollOak_Landscape";
const std::string ladder = "ITEM_GS_CollOak_Ladder";
const std::string editorLantern = "ITEM_GS_CollOak_Lantern";

// Passed as the last argument of Drag. A hold of 0.1 leaves an item lying, as
// OnlyAPressThatRestsOnAnItemPicksItUp checks, while this one picks it up.
constexpr float longPress = 0.6f;

// The tolerance is for the straight distance, so errors on the axes add up: with 0.1, being off by
// 0.06 on two axes passes (0.085), on all three it fails (0.104).
MATCHER_P2(IsNear, point, tolerance, fmt::format("is near ({}, {}, {})", point.x, point.y, point.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // A NaN in the point fails here, because a comparison with NaN is false.
    return glm::distance(arg, point) <= tolerance;
}

// Serves for places and for unit directions; between directions, 0.01 is a little over half a
// degree.
auto IsAt(Vec3 point) { return IsNear(point, 0.01f); }

class EditorTest : public GameTest {
protected:
    void SetUp() override { EnterCastle(); }
    // The game has to go before its save folder. The folder is a member of the fixture, so it is
    // removed only after TearDown.
    void TearDown() override { game.reset(); }

    /// A second call is a restart with the same save.
    void EnterCastle(glm::ivec2 size = {Screen::designWidth, Screen::designHeight}) {
        Start({.data = saveFolder.Path(), .size = size});
        Do("until visible Play");
        // The title has to be up first, and both changes go in before Play brings up the room.
        Player().DustRoom();
        SkipTutorials();
        Do("tap Play");
        WaitForRoom();
    }

    void WaitForRoom() {
        // Both halves are needed: when a test changes rooms, the game is in the castle already,
        // and only the loading flag tells that the new room isn't ready.
        const auto isOpen = [] { return GameManager::IsInCastle() && !GameContext::Instance()->IsLoadingScene(); };
        game->WaitUntil(isOpen, "the room");
        Do("wait 2");
    }

    static GameManager& Player() { return *GameManager::Instance(); }
    static BuildingPlacementV2& Editor() { return *BuildingPlacementV2::Instance(); }
    // Holds only for the camera's position at the time of the call, so take the point again after
    // the view has moved.
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    /// The upright rectangle around a box of the world.
    static Rect OnScreen(const Bounds& box) {
        // The bounds start inside out, so that the first corner sets both. It has to be lowest(),
        // since min() of a float is the smallest positive number.
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the low or high side on x, y and z: corner 5 is
            // binary 101, so high x, low y, high z. All eight are projected because any of them
            // may be outermost on the screen.
            const Vec2 point = OnScreen(box.Min() + box.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return Rect::FromCorners(min, max);
    }
    // Rectangles that only share an edge do not overlap: one that ends at x = 100 and one that
    // starts there give false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    }
    // The object's own origin, which the tests use as its foot. Gestures that should hit the
    // middle of an item take Center() instead.
    static Vec3 PlaceOf(const EditorItem& item) { return item->Object().Position(); }
    // Makes a new check at each call, so the answer is for where the item is now and not for where
    // the editor last judged it.
    static bool MayStand(const EditorItem& item) { return PositionCheck(*item, Editor().ItemZLimit()).Passes(); }
    static bool Shows(std::string_view object) { return !Sight::FindVisible(object).empty(); }
    // The label must exist and carry a Label, since the result of the search is used without a
    // test for null.
    static std::string TextOf(std::string_view label) {
        return SceneObject::Find(label)->GetComponent<Label>()->Text();
    }

    // The scene object of an item is named by its id with "_HR" behind it. Null means that no such
    // object is in the scene, which is how the tests see that a preview is gone.
    static EditorItem Find(const std::string& id) {
        const Ref<SceneObject> object = SceneObject::Find(id + "_HR");
        return object ? object->GetComponent<PlaceableBuildingV2>() : nullptr;
    }

    /// The ids in the room's layout, but for the characters'.
    static std::vector<std::string> Furniture() {
        std::vector<std::string> ids;
        for (const auto& entry : Player().CreatedBuildings().list) {
            // The order of the layout is kept, and it matters: the tests compare with ElementsAre,
            // so the item added first has to be named first.
            if (entry.prefabID.starts_with("ITEM_")) ids.push_back(entry.prefabID);
        }
        return ids;
    }

    // Costs nothing and checks no position, so a test can also begin with an item in a forbidden
    // spot. What an item stands on has to be put in before it, as the long table before its
    // candlestick. The turn is about the upright axis, in degrees.
    static EditorItem Put(const std::string& id, Vec3 position, float turn = 0) {
        const EditorItem item =
            BuildingPlacementV2::LoadBuilding(id, position, {0, turn, 0}, Player().NextBuildingID());
        BuildingPlacementV2::UpdateParent(item);
        Player().AddBuildable(*item);
        return item;
    }

    /// Leaves it where the editor first puts it; empty when there is no room for it.
    static EditorItem Spawn(const std::string& id) {
        const Ref<SceneObject> object = Editor().SpawnBuilding(BuildManagerV2::GetBuilding(id), id, true);
        // Closes the edit that spawning opened, so that the next item can follow at once. It is
        // called even when nothing was spawned.
        Editor().PlaceBuilding();
        return object ? object->GetComponent<PlaceableBuildingV2>() : nullptr;
    }

    // The pause gives whatever the tap opens or closes time to settle before the next check.
    void Tap(std::string_view object) {
        Do(fmt::format("tap {}", object));
        Do("wait 1.5");
    }

    void OpenShop() {
        Tap("Hud/ShopButton");
        // The shop can open on the choice of rooms or straight on the items. Tapping the room only
        // when it shows lets a test open the shop more than once.
        if (Shows("Rooms/ENV_GS_Scene")) Tap("Rooms/ENV_GS_Scene");
    }

    void Press(const std::string& gizmoButton) { Tap("Buttons/" + gizmoButton); }

    /// Holds the item just above its foot until it comes loose, and moves the finger as far as that point has to go.
    void Move(const EditorItem& item, Vec3 to) {
        // The same lift is added at both ends and cancels out: from (3, 0, 0) to (-4, 0, 0) the
        // finger goes from (3, 0.03, 0) to (-4, 0.03, 0), and the foot covers just the way asked
        // for. Without it the finger would land on the line between item and floor.
        const Vec3 grip = Axis::up * 0.03f;
        game->Drag(OnScreen(PlaceOf(item) + grip), OnScreen(to + grip), 0.5f, longPress);
        Do("wait 0.5");
    }

    // A move over no distance: the long press opens the item, and letting go leaves it open at its
    // old place until a button or a tap elsewhere ends the edit.
    void PickUp(const EditorItem& item) { Move(item, PlaceOf(item)); }

    // Every test has its own, since the framework builds a new fixture for each; the restarts
    // within a test share it.
    TempFolder saveFolder;
};

TEST_F(EditorTest, APreviewCostsNothingUntilItIsConfirmed) {
    const int coins = Player().Coins();
    OpenShop();
    for (const char* wayOut : {"tap Buttons/Exit", "back"}) {
        Tap(editorStool);
        ASSERT_TRUE(Find(editorStool));
        // A tap on the floor puts down an item that was already in the room, but it must not end a
        // preview, which waits for one of its buttons or for back.
        game->Tap(OnScreen({-3, 0, 0}));
        EXPECT_TRUE(Editor().IsPreviewingItem());
        // The preview is an object in the scene without an entry in the layout, so this list stays
        // empty although Find has just found it.
        EXPECT_THAT(Furniture(), IsEmpty());
        Do(wayOut);
        Do("wait 2");
        EXPECT_FALSE(Find(editorStool));
        EXPECT_EQ(Player().Coins(), coins);
    }

    // Both ways out lead back to the shop.
    Tap(editorStool);
    Press("Confirm");
    EXPECT_EQ(Player().Coins(), coins - Player().Items().Find(editorStool)->cost);
    EXPECT_THAT(Furniture(), ElementsAre(editorStool));
    EXPECT_THAT(game->TakeSounds(), Contains("item_purchased"));
    EXPECT_EQ(SaveManager::Instance()->GetInt("NumItemPurchased"), 1);
    // Beauty is read after a longer pause than coins and layout, to give it time to arrive.
    Do("wait 5");
    EXPECT_EQ(Player().Beauty(), Player().Items().Find(editorStool)->beauty);
}

TEST_F(EditorTest, AStoredItemCanBePlacedAgainOrSold) {
    // A copy, because the values are still needed after the restart below, when the first game's
    // list is gone.
    const ShopObject entry = *Player().Items().Find(editorStool);
    OpenShop();
    Tap(editorStool);
    Press("Confirm");
    // Read after the purchase, so placing the item again must leave this sum as it is, and selling
    // adds just the sell value.
    const int coins = Player().Coins();
    // Expects the stool to stand in the room with no edit open, and ends in the shop's storage tab
    // with the stool listed there, ready to be placed or sold.
    const auto store = [&] {
        Do("wait 4");
        EXPECT_EQ(Player().Beauty(), entry.beauty);
        PickUp(Find(editorStool));
        Press("Store");
        Do("wait 4");
        EXPECT_THAT(Furniture(), IsEmpty());
        EXPECT_THAT(ItemInventory::InventoryItems().list, ElementsAre(editorStool));
        EXPECT_EQ(Player().Beauty(), 0);
        OpenShop();
        Tap("InventoryTab");
    };

    store();
    Tap(editorStool);
    Press("Place");
    EXPECT_THAT(Furniture(), ElementsAre(editorStool));
    EXPECT_THAT(ItemInventory::InventoryItems().list, IsEmpty());
    EXPECT_EQ(Player().Coins(), coins);

    store();
    Tap("Sell");
    Tap("Answers/Ok");
    // Two, as the stool was stored twice; neither placing it again nor selling it counts.
    EXPECT_EQ(SaveManager::Instance()->GetInt("NumItemStorage"), 2);
    // What follows is read from the restarted game, which shows that the sale was saved.
    EnterCastle();
    EXPECT_EQ(Player().Coins(), coins + entry.GetSellValue());
    EXPECT_THAT(ItemInventory::InventoryItems().list, IsEmpty());
    EXPECT_THAT(Furniture(), IsEmpty());
}

TEST_F(EditorTest, SwitchingPlacementOffDeletesAPreviewAndFreesTheScreen) {
    OpenShop();
    Tap(editorStool);
    Editor().TogglePlacement(false);
    Do("wait 2");
    EXPECT_FALSE(Find(editorStool));
    EXPECT_TRUE(SceneObject::Find("Hud/ShopButton")->GetComponent<Button>()->IsInteractable());
    // Back reaches the question about quitting only if nothing is left open in front of it; with a
    // preview still there, it would close that instead.
    Do("back");
    Do("until visible QuitPopup/Panel");
}

TEST_F(EditorTest, AnItemWithoutATemplateKeepsItsIdAndPlace) {
    const std::string unknown = "ITEM_GS_CollGone_Throne";
    // The item is moved like one with a template, so the place to be saved differs from the one it
    // was put at.
    Move(Put(unknown, {3, 0, 0}), {-3, 0, 0});
    Press("Place");
    EnterCastle();
    EXPECT_THAT(Furniture(), ElementsAre(unknown));
    EXPECT_THAT(PlaceOf(Find(unknown)), IsNear(Vec3(-3, 0, 0), 0.1f));
}

TEST_F(EditorTest, OnlyAPressThatRestsOnAnItemPicksItUp) {
    const EditorItem item = Put(editorStool, {3, 0, 0});
    const Vec2 onItem = OnScreen(item->Center());

    // Three gestures that must not pick the item up: too short a hold, a drag that sets off
    // without the long press, and a slow glide that starts 70 pixels beside the item and only ends
    // on it.
    game->Drag(onItem, onItem, 0.1f, 0.1f);
    EXPECT_FALSE(Editor().IsEditingObject());
    game->Drag(onItem, onItem + Vec2(0, 300), 1);
    EXPECT_FALSE(Editor().IsEditingObject());
    game->Drag(onItem + Vec2(70, 0), onItem, 3);
    EXPECT_FALSE(Editor().IsEditingObject());

    game->Drag(onItem, onItem, 0.1f, longPress);
    EXPECT_TRUE(Editor().IsEditingObject());
    EXPECT_THAT(PlaceOf(item), IsAt({3, 0, 0}));
    Do("until visible Buttons/Place");
    // Free floor: a tap there puts the open item down.
    game->Tap(OnScreen({-4, 0, 1}));
    EXPECT_FALSE(Editor().IsEditingObject());
}

TEST_F(EditorTest, AnOpenItemKeepsTheCameraStillUntilPlayPutsItDown) {
    const EditorItem item = Put(editorStool, {3, 0, 0});
    const Vec2 onItem = OnScreen(item->Center());
    EXPECT_FALSE(CameraPanHold::IsHeld());
    game->Drag(onItem, onItem, 0.1f, longPress);
    ASSERT_TRUE(Editor().IsEditingObject());
    EXPECT_TRUE(CameraPanHold::IsHeld());

    // Sent without the pause that Tap adds, so the next two checks see the room just after the
    // touch, before the change of scene.
    Do("tap PlayButton");
    EXPECT_FALSE(Editor().IsEditingObject());
    EXPECT_FALSE(CameraPanHold::IsHeld());
    Do("until scene Game");
}

TEST_F(EditorTest, WhatIsMovedAndTurnedStandsThereAfterARestart) {
    const EditorItem table = Put(longTable, {3, 0, 1});
    Put(candlestick, {3.5f, 1, 1});

    Move(table, {-4, 0, 0.5f});
    // A wider tolerance than IsAt has, since the place comes from a finger's way across the screen
    // and not from set coordinates.
    EXPECT_THAT(PlaceOf(table), IsNear(Vec3(-4, 0, 0.5f), 0.1f));
    Press("Rotate");
    Press("Place");
    // Taken after the item was put down, so the saved place can be held to the narrow tolerance.
    const Vec3 tablePlace = PlaceOf(table);

    EnterCastle();
    EXPECT_THAT(PlaceOf(Find(longTable)), IsAt(tablePlace));
    EXPECT_THAT(Find(longTable)->Object().Forward(), IsAt(Axis::right));
    // The candlestick stood at (0.5, 1, 0) from the table. The quarter turn that takes forward to
    // right takes right to backward, so the offset becomes (0, 1, -0.5).
    EXPECT_THAT(PlaceOf(Find(candlestick)), IsAt(tablePlace + Vec3(0, 1, -0.5f)));
    EXPECT_EQ(Find(candlestick)->Object().Parent(), &Find(longTable)->Object());
}

TEST_F(EditorTest, AnIllegalSpotIsShownRedAndRefused) {
    Put(editorSofa, {-4, 0, 0});
    const EditorItem item = Put(editorStool, {3, 0, 0});
    const auto planeColor = [] {
        return SceneObject::Find("Plate")->GetComponent<Renderer>()->OwnMaterial()->GetColor();
    };

    // The second round starts from the first one's refusal.
    for (int round = 0; round < 2; ++round) {
        PickUp(item);
        EXPECT_EQ(planeColor(), Colors::green);
        // Turned before it goes to the bad spot, so that the refusal has to undo the turn as well
        // as the move.
        Press("Rotate");
        Move(item, {-4, 0, 0});
        EXPECT_EQ(planeColor(), Colors::red);
        EXPECT_FALSE(SceneObject::Find("Buttons/Place")->GetComponent<Button>()->IsInteractable());
        EXPECT_EQ(TextOf("Why/Text"), Localization::GetString("MENU_EDIT_REFUSED_OVERLAP"));

        // Puts the item down while it overlaps the sofa; it must return to where it stood before
        // the edit.
        game->Tap(OnScreen({4, 0, 2}));
        EXPECT_THAT(PlaceOf(item), IsAt({3, 0, 0}));
        EXPECT_THAT(item->Object().Forward(), IsAt(Axis::forward));
        EXPECT_FALSE(Shows("Why"));
    }
    PickUp(item);
    // Free of the sofa but too far to the front, so the reason shown has to change with the spot.
    // The next move goes back to a legal one, and the reason disappears while the item is still
    // open.
    Move(item, {3, 0, -1.8f});
    EXPECT_EQ(TextOf("Why/Text"), Localization::GetString("MENU_EDIT_REFUSED_FRONT"));
    Move(item, {3, 0, -0.5f});
    EXPECT_FALSE(Shows("Why"));
}

TEST_F(EditorTest, AnOrnamentClimbsOntoATableAndKeepsItOutOfStorage) {
    const EditorItem table = Put(longTable, {3.5f, 0, 0});
    const EditorItem ornament = Put(candlestick, {-3, 0, 0});
    // The goal is on the floor within the table's outline. The ornament must come to rest on top
    // of it, at a height of 1, with x and z as asked.
    Move(ornament, {3.8f, 0, 0});
    Press("Place");
    const Vec3 onTable = PlaceOf(ornament);
    EXPECT_THAT(onTable, IsNear(Vec3(3.8f, 1, 0), 0.1f));

    Move(ornament, {3.8f, 1, -3.3f});
    // The rest would prove nothing if the spot were legal, so the test stops here in that case.
    ASSERT_FALSE(Editor().WasLastPositionLegal());
    // A pinch also ends the edit. The ornament has to get back its parent along with its place, or
    // it would no longer move with the table.
    Do("pinch 1.05");
    Do("wait 1");
    EXPECT_THAT(PlaceOf(ornament), IsAt(onTable));
    EXPECT_EQ(ornament->Object().Parent(), &table->Object());

    PickUp(table);
    Press("Store");
    EXPECT_TRUE(Shows("MessagePopup/Panel"));
    EXPECT_THAT(Furniture(), ElementsAre(longTable, candlestick));
    EXPECT_THAT(ItemInventory::InventoryItems().list, IsEmpty());
}

TEST_F(EditorTest, HungItemsKeepToTheirSurfaces) {
    const EditorItem picture = Put(painting, {4, 2.5f, 4});
    // Held by its middle and dragged over to the wall at x = 6: the picture must take on that
    // wall's plane and direction. It has no button for turning.
    game->Drag(OnScreen(picture->Center()), OnScreen({6, 3, 3.1f}), 0.5f, longPress);
    EXPECT_THAT(picture->Object().Forward(), IsAt(Axis::right));
    EXPECT_NEAR(PlaceOf(picture).x, 6, 0.01f);
    EXPECT_FALSE(Shows("Buttons/Rotate"));
    game->Tap(OnScreen({-3, 0, 0}));

    for (const std::string& id : {ladder, editorLantern}) {
        const EditorItem item = Spawn(id);
        const Vec3 before = PlaceOf(item);
        const Vec2 grip = OnScreen(item->Center());
        // The finger moves up or down as well as to the left, but these two items may only slide
        // along x.
        game->Drag(grip, grip + Vec2(-90, -110), 0.5f, longPress);
        Do("wait 0.5");
        Press("Place");
        EXPECT_LT(PlaceOf(item).x, before.x - 0.5f) << id;
        // The item's own x is put into the expected point, so only y and z are really compared.
        EXPECT_THAT(PlaceOf(item), IsAt({PlaceOf(item).x, before.y, before.z})) << id;
    }
}

TEST_F(EditorTest, AnItemKeepsPaceWithTheFingerWhereverItIsHeld) {
    // The grip is a height above the item's origin, and differs widely between the cases. A drag
    // reckoned on the floor would let an item held high up slip away from the finger.
    const struct {
        std::string id;
        Vec3 position;
        float gripHeight;
    } cases[] = {
        {editorStool, {3, 0, -1}, 0.4f}, {editorTallClock, {3, 0, 1}, 2.2f}, {editorLantern, {3, 4.04f, 1}, 0.5f}};
    for (const auto& [id, position, gripHeight] : cases) {
        const EditorItem item = Put(id, position);
        game->WaitUntil([] { return !SceneObject::Find("Toaster"); }, "the beauty meter to clear the way");
        // Worked out anew at each call: before the drag it is where the finger goes down,
        // afterwards where the held point of the item has come to.
        const auto grip = [&, height = gripHeight] { return OnScreen(PlaceOf(item) + Axis::up * height); };
        const Vec2 goal = grip() - Vec2(300, 0);
        game->Drag(grip(), goal, 0.5f, longPress);
        // Thirty pixels is a tenth of the way the finger went.
        EXPECT_LT(glm::distance(grip(), goal), 30) << id;
        // Clears the room for the next case; the item is still open at this point.
        Editor().DeleteBuilding();
    }
}

TEST_F(EditorTest, TheButtonsDoNotTakeAWideItemFromTheFinger) {
    const EditorItem item = Put(editorSofa, {-3.5f, 0, 0});
    PickUp(item);
    const Vec2 button = Sight::PointToTap("Buttons/Place");
    const Vec2 grip = OnScreen(item->Center());
    const float before = PlaceOf(item).x;
    // In one jump, the finger lands where a button is.
    for (const Vec2& point : {grip, grip, button, button + Vec2(5, 0)}) {
        RawInput::SetFinger(0, point, true);
        game->Step();
    }
    EXPECT_GT(PlaceOf(item).x, before + 0.5f);
}

TEST_F(EditorTest, AnItemThatWasLeftInsideTheStairCanBePickedUp) {
    CharacterManager::Instance()->HideBubble();  // the greeting covers the stair
    // A spot that the position check refuses; the item must answer to a long press all the same.
    const EditorItem item = Put(editorStool, {0, 0, 3.2f});
    Move(item, {3, 0, 0});
    Press("Place");
    EXPECT_THAT(PlaceOf(item), IsNear(Vec3(3, 0, 0), 0.1f));
}

TEST_F(EditorTest, ATinyItemHasALargerBoxOnlyWhileItWaitsForTheFinger) {
    const EditorItem item = Put(candlestick, {3, 0, 0});
    // The diagonal of a cube is its side times the root of 3, so a side of about 0.144 gives a
    // length of 0.25.
    item->hitCollider->SetSize(Vec3(0.25f / std::sqrt(3.0f)));
    // Needs the new size, so it comes second. Raising the centre by half the height rests the box
    // on the item's foot.
    item->hitCollider->SetCenter(Axis::up * (item->Size().y / 2));
    PickUp(item);
    // While the item is open its box is twice as long across; putting it down must bring back the
    // old size and leave no gap to the floor.
    EXPECT_NEAR(glm::length(item->Size()), 0.5f, 0.001f);
    Move(item, {2, 0, 0});
    Press("Place");
    EXPECT_NEAR(glm::length(item->Size()), 0.25f, 0.001f);
    EXPECT_NEAR(PlaceOf(item).y, 0, 0.001f);
}

TEST_F(EditorTest, ChecksWhereAnItemMayStand) {
    const EditorItem table = Put(longTable, {3.5f, 0, 0});
    const EditorItem seat = Put(editorSofa, {-4, 0, 3.3f});
    Put(painting, {4, 3, 4});
    // A candlestick set right on this edge has only half its foot on the table.
    const float tableEdge = table->hitCollider->WorldBounds().Max().x;
    const struct {
        const char* what;
        std::string id;
        Vec3 position;
        float turn;
        bool isLegal;
    } cases[] = {
        {"on open floor", editorStool, {-3, 0, 0}, 0, true},
        {"in a table", editorStool, {3, 0, 0}, 0, false},
        {"in the stair", editorStool, {0, 0, 3}, 0, false},
        {"in the characters' band", editorStool, {4, 0, -1.8f}, 0, false},
        {"over the floor's edge", editorStool, {5.8f, 0, -1.5f}, 0, false},
        {"on a table", candlestick, {3.5f, 1, 0}, 0, true},
        {"half off a table", candlestick, {tableEdge, 1, 0}, 0, false},
        {"in the air over a sofa", candlestick, {-4, seat->Size().y, 3.3f}, 0, false},
        {"behind a sofa", painting, {-4, 0.8f, 4}, 0, true},
        {"over another picture", painting, {4.3f, 3.3f, 4}, 0, false},
        {"askew to its wall", painting, {-4, 3, 3.8f}, 5, false},
    };
    for (const auto& [what, id, position, turn, isLegal] : cases) {
        // Loaded but never entered into the layout, and destroyed at once, so that it cannot be in
        // the way of the next case.
        const EditorItem item = BuildingPlacementV2::LoadBuilding(id, position, {0, turn, 0}, 0);
        EXPECT_EQ(MayStand(item), isLegal) << what;
        item->Object().DestroyNow();
    }
}

TEST_F(EditorTest, EveryItemOfARoomCanBeBroughtInAndStandsLegally) {
    Player().SetLevel(99);
    for (const std::string& room : Player().RoomScenes()) {
        Player().LoadCastleScene(room);
        WaitForRoom();
        std::vector<EditorItem> items;
        for (const ShopObject& entry : Player().SortedItemList()) {
            if (entry.GetShopRoomIndex() != Player().CurrentRoomIndex()) continue;
            // The items stay, so each has to find its place among those before it.
            items.push_back(Spawn(entry.prefabID));
            ASSERT_TRUE(items.back()) << entry.prefabID;
        }
        // Without this, a room with an empty list would pass.
        EXPECT_GE(items.size(), 20u);
        // Checked only when all are in, so an item that a later one has crowded is noticed too.
        for (const EditorItem& item : items) EXPECT_TRUE(MayStand(item)) << item->PrefabID();
    }
}

TEST_F(EditorTest, SearchesTheRoomWhenNoSpawnPointIsLeft) {
    EXPECT_THAT(PlaceOf(Spawn(editorStool)), IsAt(SceneObject::Find("ItemSpots/" + editorStool)->Position()));
    // First the spot of the item's own spawner is used. With all spawners removed, the spawns
    // below have to search the surfaces of the room.
    for (const Ref<ItemSpawner>& spawner : FindComponents<ItemSpawner>()) spawner->RemoveComponentNow();

    const EditorItem table = Spawn(sideTable);
    EXPECT_THAT(PlaceOf(table), IsAt({0, 0, 0.5f}));
    EXPECT_EQ(Spawn(candlestick)->Object().Parent(), &table->Object());
    // The painting comes twice, so the second must find a spot clear of the first.
    for (const std::string& id : {editorSofa, painting, painting, ladder}) EXPECT_TRUE(MayStand(Spawn(id))) << id;

    // When the search finds nothing, no object and no open edit may be left behind.
    EXPECT_FALSE(Spawn(editorLantern));
    EXPECT_FALSE(Find(editorLantern));
    EXPECT_FALSE(Editor().IsEditingObject());
}

TEST_F(EditorTest, AWallAreaWithNothingToScanStillOffersItsOneSpot) {
    const EditorItem item = Spawn(painting);
    const Vec3 hung = item->Center();
    // Half the item's size in each direction leaves a range of zero to scan across and down.
    const Ref<SceneObject> area = SceneObject::Create("WallArea");
    // The box is 0.1 deep, so setting it 0.05 in front puts its back on the wall's position.
    area->SetPosition({hung.x, hung.y, SceneObject::Find("BackWall")->Position().z - 0.05f});
    area->AddComponent<BoxCollider>()->SetSize({item->Size().x / 2, item->Size().y / 2, 0.1f});
    const RoomSurfaces surfaces{.wallSurfaces = {area}};

    EXPECT_TRUE(SpotFinder(*item, surfaces, Editor().ItemZLimit()).LookForSpawnOnAllSurfaces());
    // Dividing a range of zero into steps can give 0 / 0, and a NaN would then end up in the
    // position.
    EXPECT_FALSE(glm::any(glm::isnan(PlaceOf(item))));
    EXPECT_TRUE(MayStand(item));
}

TEST_F(EditorTest, AnItemFromStorageCannotBeLeftInsideAnother) {
    Put("ITEM_GS_CollRoyal_Armchair", {-3, 0, 1});
    // Unlike Spawn, this leaves the item open, so the tap further down is what ends its first
    // edit.
    const Ref<SceneObject> object = Editor().SpawnBuilding(BuildManagerV2::GetBuilding(sideTable), sideTable, true);
    const EditorItem table = object->GetComponent<PlaceableBuildingV2>();
    const Vec3 spot = PlaceOf(table);
    Do("wait 1");
    Move(table, {-3, 0, 1});
    EXPECT_FALSE(MayStand(table));

    // The item has no earlier place in the room to return to, so it must go back to the spot it
    // was spawned at.
    game->Tap(OnScreen({4, 0, 2}));
    Do("wait 1");
    EXPECT_FALSE(Editor().IsEditingObject());
    EXPECT_THAT(PlaceOf(table), IsAt(spot));
    EXPECT_TRUE(MayStand(table));
}

/// The character whose head this is: the first of its parents that is no joint of the character model.
std::string Owner(const CharacterFace& face) {
    const SceneObject* part = &face.Object();
    // Stops at the first name that is none of these, or at the topmost object: a head below Neck,
    // Body and Model gives the name of Model's parent.
    while (part->Parent() &&
           (part->Name() == "Head" || part->Name() == "Neck" || part->Name() == "Body" || part->Name() == "Model")) {
        part = part->Parent().Get();
    }
    return part->Name();
}

}  // namespace

TEST_F(EditorTest, TheButtonsLeaveTheFacesBesideTheItemUncovered) {
    // Candrel is the tallest; Odrey stands to his left, so an item between them has a face on either side, and
    // Growlen sweeps the stair behind them, where the buttons go when there is no room beside the item.
    const std::string chest = "ITEM_GS_CollOak_Chest";
    const struct {
        std::string id;
        float besideCandrel;
    } cases[] = {{editorStool, -1.2f},    {editorStool, -0.9f}, {editorStool, 0.9f},
                 {sideTable, -1.2f},      {sideTable, 1.2f},    {editorTallClock, -0.9f},
                 {editorTallClock, 1.6f}, {chest, -0.6f},       {chest, 0.8f}};
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(960, 720)}) {
        // A restart is needed only when the window differs. The character is looked up after it,
        // since a restart replaces him.
        if (Vec2(size) != Screen::Size()) EnterCastle(size);
        const Ref<Character> candrel = CharacterManager::Instance()->GetCharacter(Character::Characters::Candrel);
        ASSERT_TRUE(candrel);
        for (const auto& [id, besideCandrel] : cases) {
            const std::string where =
                fmt::format("{} at {} beside Candrel, at {}x{}", id, besideCandrel, size.x, size.y);
            const EditorItem item = Put(id, candrel->Object().Position() + Axis::right * besideCandrel);
            game->Drag(OnScreen(item->Center()), OnScreen(item->Center()), 0.5f, longPress);
            Do("wait 0.5");
            // Makes sure that the long press took this item and nothing near it.
            ASSERT_EQ(Editor().GetCurrentBuildingItemPrefabId(), id) << where;
            // Taken once for each case, while the faces are measured anew in every frame.
            std::vector<Rect> hud{SceneObject::Find("RoomScreen/Coins")->GetComponent<Widget>()->ScreenRect(),
                                  SceneObject::Find("RoomScreen/Crystals")->GetComponent<Widget>()->ScreenRect()};
            for (const Ref<SceneObject>& part : SceneObject::Find("RoomScreen/Hud")->Children()) {
                if (part->IsActive() && part->GetComponent<Widget>()) {
                    hud.push_back(part->GetComponent<Widget>()->ScreenRect());
                }
            }
            // More than coins and crystals, so the loop has really found widgets.
            ASSERT_GT(hud.size(), 2u);
            // Watched for a while, since the heads move as the characters idle.
            for (int frame = 0; frame < 90; ++frame) {
                game->Step();
                const std::vector<Ref<CharacterFace>> faces = FindComponents<CharacterFace>();
                ASSERT_GT(faces.size(), 2u);
                for (const Ref<CharacterFace>& character : faces) {
                    const Rect face = OnScreen(*character->WorldBounds());
                    for (const char* button : {"Confirm", "Exit", "Inventory", "Place", "Rotate"}) {
                        const Ref<SceneObject> shown = SceneObject::Find(std::string("Buttons/") + button);
                        // Which buttons are up depends on the item and the edit, so those that are
                        // missing or hidden are passed over.
                        if (!shown || !shown->IsActive()) continue;
                        const Rect area = shown->GetComponent<Widget>()->ScreenRect();
                        ASSERT_FALSE(Overlap(area, face))
                            << button << " covers " << Owner(*character) << "'s face, for " << where;
                        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.Max().x <= size.x && area.Max().y <= size.y)
                            << button << " leaves the screen, for " << where;
                        EXPECT_FALSE(
                            std::ranges::any_of(hud, [&](const Rect& widget) { return Overlap(area, widget); }))
                            << button << " covers the room screen's widgets, for " << where;
                    }
                }
            }
            // Takes the open item away, so that the place beside Candrel is free for the next
            // case.
            Editor().DeleteBuilding();
            Do("wait 0.5");
        }
    }
}

namespace {

TEST_F(EditorTest, APieceTakenOutOfStorageHasTheRingRoundItself) {
    // The stool's own spot is beside Candrel, whose face its buttons must leave uncovered.
    const EditorItem throne = Spawn("ITEM_GS_CollRoyal_Armchair");
    // The stool is spawned and stored first, so that it comes out of storage while the armchair
    // stands in the room.
    PickUp(Spawn(editorStool));
    Press("Store");
    OpenShop();
    Tap("InventoryTab");
    Tap(editorStool);

    const EditorItem stool = Find(editorStool);
    ASSERT_TRUE(stool);
    ASSERT_EQ(Editor().GetCurrentBuildingItemPrefabId(), editorStool);
    const Ref<SceneObject> gizmo = SceneObject::Find("EditorCanvas/Gizmo");
    const Rect ring = gizmo->GetComponent<Widget>()->ScreenRect();
    const Vec2 onStool = OnScreen(stool->Center());
    // A quarter of its width from the centre is half its radius, so the stool has to be well
    // within the ring.
    EXPECT_LT(glm::distance(ring.Center(), onStool), ring.width / 4) << "the ring has left the stool";
    // Rules out a ring that has settled round the other item.
    EXPECT_LT(glm::distance(ring.Center(), onStool), glm::distance(ring.Center(), OnScreen(throne->Center())));
    for (const Ref<CharacterFace>& character : FindComponents<CharacterFace>()) {
        const Rect face = OnScreen(*character->WorldBounds());
        for (const char* button : {"Store", "Place", "Rotate"}) {
            const Ref<SceneObject> shown = SceneObject::Find(std::string("Buttons/") + button);
            if (!shown || !shown->IsActive()) continue;
            EXPECT_FALSE(Overlap(shown->GetComponent<Widget>()->ScreenRect(), face)) << button << " covers a face";
        }
    }
}

}  // namespace
