/*
 * Walks a canvas's tree depth first and sends the widgets to the draw list, handing down tint,
 * greyness, scaling and the nearest clip. Each object works on its own copy of that state, so what
 * it changes reaches its children but not its siblings. A subtree whose tint has faded to zero
 * alpha is left out whole.
 */
#include "engine/widgets/WidgetPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LookEffect.h"

namespace {

/// What a widget inherits from those above it.
struct Inherited {
    Color tint;
    float greyness = 0;
    Mat4 squeeze{1};  // in world space
    const Widget* clip = nullptr;
};

void AddLook(const LookEffect::Look& look, const Widget& widget, Inherited& inherited) {
    inherited.tint = inherited.tint * look.tint;
    // Tints multiply, but the strongest greyness wins: 0.5 under 0.5 stays 0.5.
    inherited.greyness = std::max(inherited.greyness, look.greyness);
    if (look.scale == 1) return;
    const Vec3 centre = widget.Object().TransformPoint({widget.GetRect().Center(), 0});
    // Scales about the widget's centre: at scale 0.5 with the centre at x = 10, a point at x = 14
    // lands on 12. Squeezes from above apply after it.
    inherited.squeeze =
        glm::translate(glm::scale(glm::translate(inherited.squeeze, centre), Vec3(look.scale)), -centre);
}

bool IsClippedAway(const Widget& widget, const Widget& clip) {
    const auto inClipSpace = [&](Vec2 point) {
        return Vec2(clip.Object().InverseTransformPoint(widget.Object().TransformPoint({point, 0})));
    };
    const Vec2 centre = inClipSpace(widget.GetRect().Center());
    // Half the diagonal reaches the corners however the widget is turned. One of 6 by 8 in clip
    // space has a reach of 5, and is skipped once its centre is more than 5 outside the clip.
    const float reach = glm::distance(centre, inClipSpace(widget.GetRect().Max()));
    return !Inset(clip.GetRect(), Vec4(-reach)).Contains(centre);
}

void Paint(const SceneObject& object, DrawList& list, Inherited inherited);

void PaintChildren(const SceneObject& object, DrawList& list, const Inherited& inherited) {
    for (const SceneObject* child : object.ChildrenView()) {
        if (Canvas::IsDrawnWithParent(*child)) Paint(*child, list, inherited);
    }
}

void Paint(const SceneObject& object, DrawList& list, Inherited inherited) {
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) inherited.tint.a *= Clamp01(group->alpha);
    if (inherited.tint.a <= 0) return;
    const Ref<Widget> widget = object.GetComponent<Widget>();
    if (!widget) return PaintChildren(object, list, inherited);

    for (const Component* component : object.ComponentsView()) {
        const auto* effect = dynamic_cast<const LookEffect*>(component);
        if (effect && component->IsEnabled()) AddLook(effect->CurrentLook(), *widget, inherited);
    }
    list.SetTransform(inherited.squeeze * object.LocalToWorld());
    if (widget->IsEnabled() && !(inherited.clip && IsClippedAway(*widget, *inherited.clip))) {
        list.BeginPiece(widget.Get());
        list.SetGreyness(inherited.greyness);
        widget->Draw(list, inherited.tint);
    }

    // Pushed after the widget's own drawing, so it cuts only the children, and even when the
    // widget is disabled.
    if (widget->clips) {
        inherited.clip = widget.Get();
        list.PushClip(widget->GetRect());
    }
    PaintChildren(object, list, inherited);
    if (widget->clips) list.PopClip();
}

}  // namespace

void PaintWidgets(const SceneObject& canvas, DrawList& list) {
    // Starts at the parent because Paint multiplies in the canvas's own group.
    const float alpha = canvas.Parent() ? CanvasGroup::AlphaOf(*canvas.Parent()) : 1;
    Paint(canvas, list, {.tint = Colors::white.WithAlpha(alpha)});
}
