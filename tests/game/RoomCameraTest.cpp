/*
 * Moves the room camera by wheel, pinch, drag and button and compares where it stands and how far
 * it is zoomed. A gesture may carry the view past its limits, from where it springs back, so a
 * check right after the gesture sees the stretch and one after a wait sees the place of rest. A
 * zoom percent of 1 is all the way in, a FOV percent of 1 all the way out. The last test looks for
 * gaps in the rooms by giving the backdrop a colour of its own and counting its pixels.
 */
#include "engine/input/RawInput.h"
#include "engine/platform/Offscreen.h"
#include "engine/widgets/Pointer.h"
#include "game/RoomTest.h"
#include "rooms/camera/CameraPanv2.h"
#include "rooms/camera/SplineController.h"
#include "rooms/editor/BuildingPlacementV2.h"

using testing::Contains;

namespace {

class RoomCameraTest : public RoomTest {
protected:
    static Vec3 Place() { return Camera::Main()->Object().Position(); }
    static ZoomOnPoint& Zoom() { return *FindComponent<ZoomOnPoint>(); }
    static bool IsTopView() { return FindComponent<SplineController>()->IsTopView(); }

    void ZoomAllTheWay() {
        game->WaitUntil([] { return !Pointer::WidgetAt(Screen::Size() * 0.5f); }, "the characters to finish talking");
        for (int i = 0; i < 2; ++i) Do("pinch 8");
        Do("wait 1");
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_GT(Zoom().GetZoomPercent(), 0.9f);
    }

    /// Several times over, to be sure of reaching the limit.
    void DragFar(Vec2 direction) {
        // On a 1280 by 720 screen the direction {-1, 0} drags from (960, 360) to (320, 360).
        const Vec2 middle = Screen::Size() * 0.5f;
        for (int i = 0; i < 5; ++i)
            game->Drag(middle - direction * middle * 0.5f, middle + direction * middle * 0.5f, 0.2f);
    }

    /// Of the pixels, every other row and column.
    static int CountBackdropPixels() {
        // Nothing draws over a gap, so the magenta stays there unmixed and the exact comparison
        // finds it.
        Camera::Main()->background = Color{1, 0, 1, 1};
        const Bitmap picture = Offscreen::Screenshot();
        int count = 0;
        for (int y = 0; y < picture.Height(); y += 2) {
            for (int x = 0; x < picture.Width(); x += 2) count += picture.Get(x, y) == Pixel{255, 0, 255, 255};
        }
        return count;
    }
};

TEST_F(RoomCameraTest, APinchHomesInAndSpringsBackInsideItsLimits) {
    const Vec3 start = Place();
    RawInput::MoveMouse({1000, 400});
    RawInput::TurnWheel(12);
    game->WaitUntil([] { return Zoom().GetZoomPercent() > 1.01f; }, "the zoom to overshoot");
    Do("wait 2");
    EXPECT_NEAR(Zoom().GetZoomPercent(), 1, 0.001f);
    EXPECT_GT(Place().x, 1);

    Do("pinch 0.1");
    Do("wait 1");
    EXPECT_NEAR(Zoom().GetFOVPercent(), 1, 0.001f);
    EXPECT_LT(glm::distance(Place(), start), 0.01f);
}

TEST_F(RoomCameraTest, OnlyAZoomedViewPansAndItSpringsBackIntoItsBox) {
    const Vec3 start = Place();
    DragFar({-1, 0});
    EXPECT_EQ(Place(), start);

    ZoomAllTheWay();
    DragFar({-1, 0});
    // Taken before the spring has had time to pull back, so the place after the wait must lie
    // nearer by more than 0.02.
    const float stretched = Place().x;
    Do("wait 1");
    EXPECT_GT(Place().x, 2);
    EXPECT_LT(Place().x, stretched - 0.02f);
}

TEST_F(RoomCameraTest, TheViewButtonFliesUpAndBackAndUndoesTheZoom) {
    const Vec3 start = Place();
    ZoomAllTheWay();
    Do("tap CameraButton");
    Do("wait 1");
    EXPECT_GT(Place().y, 10);
    EXPECT_EQ(Zoom().GetFOVPercent(), 1);
    EXPECT_THAT(game->TakeSounds(), Contains("camera_up_sfx"));

    Do("tap CameraButton");
    Do("pinch 3");  // refused in flight
    Do("wait 1");
    EXPECT_EQ(Place(), start);
    EXPECT_EQ(Zoom().GetFOVPercent(), 1);
    EXPECT_THAT(game->TakeSounds(), Contains("camera_down_sfx"));
}

// The camera clears the flag itself once it is home. Without a zoom it is home already, and the
// flag must not stay up waiting for a movement.
TEST_F(RoomCameraTest, ASnapBackEndsWhetherZoomedOrNot) {
    const Vec3 start = Place();
    for (const bool isZoomed : {false, true}) {
        if (isZoomed) ZoomAllTheWay();
        Zoom().snapBack = true;
        Do("wait 1");
        EXPECT_FALSE(Zoom().snapBack);
        EXPECT_LT(glm::distance(Place(), start), 0.001f);
    }
}

TEST_F(RoomCameraTest, APurchaseIsShownFromWhereItsPlaceIsSeenBest) {
    Player().SetLevel(20);
    OpenRoomPage();
    TapCard("ITEM_GS_CollOak_Stool");
    Do("wait 1");
    EXPECT_TRUE(IsTopView());
    Do("back");
    Do("wait 1");
    EXPECT_FALSE(IsTopView());

    Tap("Shop/Window/Panel/Close");
    // Goes to the view from above first, so that the landscape has to turn the camera to the front
    // and Confirm has to give back the view the player had.
    Tap("CameraButton");
    OpenRoomPage();
    TapCard("ITEM_GS_CollOak_Landscape");
    Do("wait 1");
    EXPECT_FALSE(IsTopView());
    Tap("Buttons/Confirm");
    EXPECT_TRUE(IsTopView());
}

TEST_F(RoomCameraTest, NothingOutsideARoomShowsOnAnyScreen) {
    for (const glm::ivec2& size : {glm::ivec2{640, 480}, glm::ivec2{840, 360}}) {
        Screen::SetSize(size.x, size.y);
        for (const std::string& scene : Player().RoomScenes()) {
            Player().SetLastCastleScene(scene);
            Player().DustRoom();
            Player().ReLoadCastleScene();
            WaitForRoom();
            for (const char* view : {"from the front", "from above"}) {
                SCOPED_TRACE(fmt::format("{} {} at {}x{}", scene, view, size.x, size.y));
                EXPECT_EQ(CountBackdropPixels(), 0);
                ZoomAllTheWay();
                for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, -1}}) {
                    DragFar(corner);
                    EXPECT_EQ(CountBackdropPixels(), 0);
                }
                // Turns from the front to above for the second round and undoes the zoom as well.
                Tap("CameraButton");
                Do("wait 0.5");
            }
        }
    }
}

}  // namespace
