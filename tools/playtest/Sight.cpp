/*
 * Works out from the scene's objects which of them show and where a touch would land. VisiblePart
 * is the base: it cuts a widget's rectangle by the screen and by the clipping widgets above it,
 * and the searches, the button lists and the aiming at widgets build on its answer. PointToTap
 * goes through the matches of FindVisible, aims at each and takes the first that nothing else
 * covers. Nothing is kept between calls, so an answer holds only for the scene as it stood then.
 */
#include "playtest/Sight.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Widgets.h"

namespace {

constexpr float faintestAlpha = 0.01f;

/// What a frame leaves of a part of the screen. A part that only touches the frame's edge is cut away whole, as a card
/// scrolled just out of its list's sight; one that had no width or height to begin with, as an empty anchor, is kept.
std::optional<Rect> Overlap(const Rect& part, const Rect& frame) {
    // The corners may cross, which gives a negative size: a part from x 0 to 50 against a frame
    // from 100 to 300 has width -50. A part from 0 to 100 only touches that frame and has width 0.
    const Rect both = Rect::FromCorners(glm::max(part.Min(), frame.Min()), glm::min(part.Max(), frame.Max()));
    const bool isCutAway = both.width < 0 || both.height < 0 || (both.width == 0 && part.width > 0) ||
                           (both.height == 0 && part.height > 0);
    return isCutAway ? std::nullopt : std::optional(both);
}

Rect WholeScreen() { return Rect::FromCorners(Vec2(0), Screen::Size()); }

// The slash put before both sides makes whole names match: `Play` answers for `Menu/Play` but not
// for `Menu/Replay`. With the copy marks removed, `Shop(Clone)/Buy` also answers to `Shop/Buy`.
bool AnswersTo(const SceneObject& object, std::string_view nameOrPath) {
    const std::string ending = fmt::format("/{}", nameOrPath);
    const std::string path = '/' + object.Path();
    return path.ends_with(ending) || Strings::ReplaceAll(path, "(Clone)", "").ends_with(ending);
}

void CollectVisible(SceneObject& object, std::string_view nameOrPath, std::vector<Ref<SceneObject>>& found) {
    if (!object.IsActive()) return;
    // The name is a cheap first test: this runs over every object in every frame of a wait.
    const std::string_view name = nameOrPath.substr(nameOrPath.rfind('/') + 1);
    // A prefix is enough here because a copy's name has `(Clone)` after it. `Shopkeeper` passes
    // for `Shop` too, and AnswersTo then turns it down.
    if (object.Name().starts_with(name) && AnswersTo(object, nameOrPath) && Sight::IsVisible(object)) {
        found.emplace_back(object);
    }
    // Children are searched even if their parent does not show, since they may reach beyond its
    // rectangle. Parents come before their children in the result.
    for (SceneObject* child : object.ChildrenView()) CollectVisible(*child, nameOrPath, found);
}

/// Where a tap aimed at an object goes, and what gets in its way.
struct Aim {
    // Empty if no touch can get there.
    std::optional<Vec2> point;
    // Null if the touch arrives; set only together with a point.
    Ref<SceneObject> obstacle;
};

Aim AimAtWidget(const Widget& widget) {
    const std::optional<Rect> part = Sight::VisiblePart(widget);
    if (!part) return {};
    // The middle of what shows, not of the whole widget, so that one half scrolled out of its list
    // is still touched where it can be seen.
    const Vec2 point = part->Center();
    const Ref<Widget> hit = Pointer::WidgetAt(point);
    if (!hit) return {};

    // A button's caption lets the touch through to the button, which is as good as taking it.
    const SceneObject& wanted = widget.Object();
    const Ref<SceneObject> handler = NearestHandler<PressHandler>(hit->Object());
    // The touch arrives if it hits something inside the wanted object, or if the wanted object
    // sits inside the one hit and that one handles presses itself. A mere backdrop around the
    // wanted object fails the second test and counts as an obstacle.
    const bool reaches =
        hit->Object().IsWithin(wanted) || (wanted.IsWithin(hit->Object()) && handler == &hit->Object());
    return {point, reaches ? nullptr : Ref(hit->Object())};
}

Aim AimIntoWorld(const SceneObject& object) {
    const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
    const Vec3 centre = collider ? collider->WorldBounds().center : object.Position();
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The main camera is tried first; the others keep their order.
    std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return camera == Camera::Main(); });
    for (const Ref<Camera>& camera : cameras) {
        const Vec3 point = camera->WorldToScreen(centre);
        // A point behind the camera, with z of 0 or less, can still project to a place on the
        // screen, so it has to be ruled out by its depth.
        if (!camera->Sees(object.Layer()) || point.z <= 0 || !WholeScreen().Contains(point)) continue;
        const Ref<Widget> hit = Pointer::WidgetAt(point);
        return {point, hit && !hit->Object().IsWithin(object) ? Ref(hit->Object()) : nullptr};
    }
    return {};
}

Aim AimAt(const SceneObject& object) {
    // An object outside any canvas still counts as interface if it has no collider; if it has no
    // widget either, AimAt falls back to its position in the world.
    const bool isInterface = object.GetComponentInParent<Canvas>() || !object.GetComponentInChildren<Collider>();
    const Ref<Widget> widget = isInterface ? object.GetComponentInChildren<Widget>() : nullptr;
    return widget ? AimAtWidget(*widget) : AimIntoWorld(object);
}

}  // namespace

std::optional<Rect> Sight::VisiblePart(const Widget& widget) {
    const SceneObject& object = widget.Object();
    if (!object.IsActive() || !object.GetComponentInParent<Canvas>()) return std::nullopt;
    if (CanvasGroup::AlphaOf(object) < faintestAlpha || object.WorldScale().x == 0) return std::nullopt;

    std::optional<Rect> part = Overlap(widget.ScreenRect(), WholeScreen());
    // The walk starts at the widget itself and ends early once nothing is left of the part.
    for (const SceneObject* above = &object; above && part; above = above->Parent().Get()) {
        const Ref<Widget> frame = above->GetComponent<Widget>();
        if (frame && frame->clips) part = Overlap(*part, frame->ScreenRect());
        const Ref<Canvas> canvas = above->GetComponent<Canvas>();
        // Tested before the break below, so that a disabled canvas hides its contents even if it
        // draws itself.
        if (canvas && !canvas->IsEnabled()) return std::nullopt;
        // Frames above such a canvas do not clip what is in it.
        if (canvas && canvas->DrawsItself()) break;
    }
    return part;
}

bool Sight::IsVisible(const SceneObject& object) {
    // Without a widget there is no rectangle to test, so such an object counts as visible even off
    // the screen; aiming at it then finds no point.
    const Ref<Widget> widget = object.GetComponent<Widget>();
    return widget ? VisiblePart(*widget).has_value()
                  : object.IsActive() && CanvasGroup::AlphaOf(object) >= faintestAlpha;
}

std::vector<Ref<SceneObject>> Sight::FindVisible(std::string_view nameOrPath) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) CollectVisible(*root, nameOrPath, found);
    return found;
}

Vec2 Sight::PointToTap(std::string_view nameOrPath) {
    std::string why = fmt::format("nothing visible is called \"{}\"", nameOrPath);
    for (const Ref<SceneObject>& object : FindVisible(nameOrPath)) {
        const Aim aim = AimAt(*object);
        if (aim.point && !aim.obstacle) return *aim.point;
        // Overwritten at each failed match, so the error tells of the last one tried.
        why = aim.obstacle ? fmt::format("{} would take the touch meant for {}", aim.obstacle->Path(), object->Path())
                           : fmt::format("a touch cannot reach {}", object->Path());
    }
    throw std::runtime_error(why);
}

std::vector<Sight::Target> Sight::Buttons() {
    std::vector<Target> buttons;
    for (const Ref<Widget>& widget : FindComponents<Widget>()) {
        if (!EnabledComponent<Control>(widget->Object())) continue;
        if (const std::optional<Rect> part = VisiblePart(*widget))
            buttons.push_back({widget->Object(), part->Center()});
    }
    return buttons;
}

std::vector<Sight::Target> Sight::UsableButtons() {
    std::vector<Target> buttons = Buttons();
    // Buttons lists only objects with an enabled control, so the lookup here has one to
    // dereference. The second test drops a button whose middle is covered, as by a popup.
    std::erase_if(buttons, [](const Target& button) {
        return !EnabledComponent<Control>(*button.object)->IsInteractable() ||
               Pointer::PressTargetAt(button.point) != button.object;
    });
    return buttons;
}
