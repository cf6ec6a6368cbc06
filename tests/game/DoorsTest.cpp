/*
 * Plays the screen of doors by taps, swipes and drags, and checks where the camera settles, what a
 * door shows and sounds like, and which room it leads to. A test first sets the player's progress
 * or hooks the loading of the scene, then goes in from the room, mostly through OpenDoors. Doors
 * are numbered from 1 in the names of their objects, but from 0 in FocusedDoorIndex, so door 2 has
 * index 1.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Slider.h"
#include "engine/world/Scenes.h"
#include "game/RoomTest.h"
#include "rooms/characters/Character.h"
#include "rooms/doors/DoorsOverlay.h"
#include "scenes/GameContext.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class DoorsTest : public RoomTest {
protected:
    static DoorsOverlay& Doors() { return *DoorsOverlay::Instance(); }
    static Ref<SceneObject> DoorAt(int number) { return SceneObject::Find(fmt::format("DoorContainer_{}", number)); }
    static float CameraX() { return Camera::Main()->Object().Position().x; }

    void WaitForDoors() {
        game->WaitUntil([] { return GameManager::IsInDoors() && !GameContext::Instance()->IsLoadingScene(); },
                        "the doors");
    }

    void OpenDoors() {
        Tap("DoorsButton");
        WaitForDoors();
        Do("wait 1");
        // Drops the sounds made on the way in, so that the next TakeSounds answers only with what
        // the test itself causes.
        game->TakeSounds();
    }

    // Aims two units above the foot of the door, through the camera as it stands at that moment,
    // so the same door is tapped at another point of the screen once the camera has moved.
    void TapDoor(int number) { game->Tap(Camera::Main()->WorldToScreen(DoorAt(number)->Position() + Vec3(0, 2, 0))); }

    void SwipeToNextDoor() {
        // These 350 units to the left are enough to move on by one door; the 140 of the short drag
        // in the test of the teaser are not.
        Do("drag 900 450 550 450 0.3");
        Do("wait 0.5");
    }

    /// A field of the screen by the name that its scene gives it.
    template <class T>
    static T& Field(std::string_view name) {
        // The cast is unchecked: T has to be the very type of the field, and the name one that the
        // class has.
        return *static_cast<T*>(TypeOf<DoorsOverlay>().FindField(&Doors(), name).address);
    }

    /// Runs once the screen's scene has woken, before the screen starts.
    void BeforeDoorsStart(const Callback& change) {
        // Has to be called before the doors are opened, as a scene loaded earlier is not reported
        // again.
        Scenes::OnSceneLoaded.Subscribe(this, [change](const std::string& scene, SceneMode) {
            if (scene == "Doors_2") change();
        });
    }
};

TEST_F(DoorsTest, ALockedDoorOnlyRattles) {
    OpenDoors();
    // Each room counts for three stars: four rooms would read "0/12".
    EXPECT_EQ(TextOf("TotalStars/Value"), fmt::format("0/{}", 3 * Player().RoomScenes().size()));
    EXPECT_EQ(TextOf("RoomName"), "Great Stair Hall");
    EXPECT_TRUE(DoorAt(2)->GetComponentInChildren<Character>());

    // The first tap only brings door 2 to the middle. The second comes too early to count as a try
    // at the lock, so no rattle may be heard yet.
    TapDoor(2);
    TapDoor(2);  // while the camera glides
    Do("wait 1");
    EXPECT_EQ(CameraX(), DoorAt(2)->Position().x);
    EXPECT_THAT(game->TakeSounds(), Not(Contains("Door_islocked_sfx")));

    // Where the player aims: the middle of the door, through its waiting character.
    game->Tap(Camera::Main()->WorldToScreen(DoorAt(2)->GetComponentInChildren<Character>()->Object().Position() +
                                            Vec3(0, 1, 0)));
    Do("wait 0.1");
    const Ref<Animator> door = DoorAt(2)->GetComponentInChildren<Animator>();
    EXPECT_EQ(door->CurrentState().name, "Rattle");
    EXPECT_THAT(game->TakeSounds(), Contains("Door_islocked_sfx"));
    Do("wait 4");
    EXPECT_EQ(door->CurrentState().name, "Locked");
    EXPECT_TRUE(GameManager::IsInDoors());

    Do("back");
    WaitForRoom();
    EXPECT_EQ(Player().LastCastleScene(), "ENV_GS_Scene");
}

TEST_F(DoorsTest, TheRowEndsAtTheTeaserWhoseSightClearsTheBadge) {
    EXPECT_TRUE(Shows("DoorsButton/New"));
    OpenDoors();
    Do("drag 700 450 560 450 0.3");  // less than half-way
    Do("wait 0.5");
    EXPECT_EQ(CameraX(), DoorAt(1)->Position().x);

    // The teaser stands one place after the last room's door. With four rooms it is door 5: four
    // swipes from door 1 reach it, and the fifth checks that the row goes no further.
    const int teaser = static_cast<int>(Player().RoomScenes().size()) + 1;
    for (int swipes = 0; swipes < teaser; ++swipes) SwipeToNextDoor();
    EXPECT_EQ(CameraX(), DoorAt(teaser)->Position().x);
    EXPECT_TRUE(Shows("ComingSoon/Title"));
    EXPECT_TRUE(Shows("WindowTeaser/Lit"));
    EXPECT_FALSE(Shows("Window1/Lit"));
    EXPECT_FALSE(DoorAt(teaser)->GetComponentInChildren<Character>());

    Tap("Back");
    WaitForRoom();
    EXPECT_FALSE(Shows("DoorsButton/New"));
}

TEST_F(DoorsTest, AnOpenDoorLeadsIntoItsRoomAndNothingInterrupts) {
    Player().SetNumUnlockedRooms(2);
    OpenDoors();
    SwipeToNextDoor();
    TapDoor(2);
    // Once the open door is tapped, neither back nor a drag towards door 1 may change the focus or
    // stop the way into the room.
    Do("back");
    Do("drag 300 450 1000 450 0.3");
    EXPECT_EQ(Doors().FocusedDoorIndex(), 1);
    Do("until scene ENV_QMR_Scene");
    WaitForRoom();

    Do("wipe");
    Do("wait 3");
    OpenDoors();
    EXPECT_EQ(Doors().FocusedDoorIndex(), 1);
}

TEST_F(DoorsTest, ANewlyUnlockedDoorOpensByItselfOnce) {
    Player().SetNumUnlockedRooms(2);
    Player().Rooms().unlockingRoom = 2;
    // OpenDoors would not do here: it waits a second longer, while this door opens unasked, and it
    // drops the sounds that are checked below.
    Tap("DoorsButton");
    WaitForDoors();
    EXPECT_EQ(CameraX(), DoorAt(2)->Position().x);
    Do("until scene ENV_QMR_Scene");
    EXPECT_THAT(game->TakeSounds(), Contains("go_through_door_sfx"));
    // The mark has to be gone once the door has been passed, or the door would not open by itself
    // only once.
    EXPECT_FALSE(Player().Rooms().unlockingRoom);
}

TEST_F(DoorsTest, ALoneDoorComesFullyForwardAndAnInstantSnapLandsAtOnce) {
    BeforeDoorsStart([] {
        Field<std::vector<DoorsOverlay::DoorInfo>>("doorInfos").resize(1);
        // With no time to snap in, ReleaseCamera has to land within the call, which is why the
        // position is checked below without a wait.
        Field<float>("minSnapTime") = 0;
    });
    OpenDoors();
    // The whole of the door's selectedZoomFactor.
    EXPECT_EQ(SceneObject::Find("DoorContainer_1/Focus")->LocalPosition(), Axis::back * 0.3f);

    Doors().DragCamera(100);
    // Had the drag not moved the camera, the check after the release would pass without any snap.
    ASSERT_NE(CameraX(), DoorAt(1)->Position().x);
    Doors().ReleaseCamera();
    EXPECT_EQ(CameraX(), DoorAt(1)->Position().x);
    EXPECT_TRUE(Doors().SnappedToDoor());
}

TEST_F(DoorsTest, ThePanelTellsTheWayToTheNextStar) {
    Buy("ITEM_GS_CollOak_Stool");
    OpenDoors();
    EXPECT_FLOAT_EQ(SceneObject::Find("Sign/Beauty")->GetComponent<Slider>()->NormalizedValue(), 0.12f);
    Tap("Gift");
    EXPECT_THAT(TextOf("NextStar/Objective"), HasSubstr("empty hall"));
    EXPECT_EQ(TextOf("Rewards/Coins/Amount"), "x100");
    // A tap away from the panel closes it and brings the gift button back.
    Do("tap 100 100");
    EXPECT_FALSE(Shows("NextStar"));
    EXPECT_TRUE(Shows("Gift"));
}

}  // namespace
