/*
 * Builds canvases from JSON snippets, finds their widgets by object name and checks their
 * rectangles on screen, updating the canvases first so that a comparison needs no frame in
 * between.
 */
#pragma once

#include "engine/widgets/Widgets.h"
#include "support/FingerTest.h"

/// A world with a canvas to put widgets on.
class WidgetTest : public FingerTest {
protected:
    /// A new canvas with these members as its children.
    Ref<Canvas> Show(std::string_view children, std::string_view canvas = "{}") {
        // The counter gives each canvas its own template name. Children come as bare members,
        // because the format string supplies their braces, so an empty string makes an empty
        // canvas.
        const std::string name = fmt::format("Canvas{}", canvasCount++);
        AddTemplate(name, fmt::format(R"({{"Canvas": {}, "children": {{{}}}}})", canvas, children));
        return Instantiate(name)->GetComponent<Canvas>();
    }

    template <class T = Widget>
    static Ref<T> Get(std::string_view name) {
        return SceneObject::Find(name)->GetComponent<T>();
    }
    static Vec2 CentreOf(std::string_view name) { return Get(name)->ScreenRect().Center(); }

    static void ExpectOnScreen(std::string_view name, Rect expected) {
        Canvas::UpdateAll();
        const Rect rect = Get(name)->ScreenRect();
        // The errors of corner and size are added, and together must stay below a tenth of a
        // pixel.
        EXPECT_LT(glm::distance(rect.Min(), expected.Min()) + glm::distance(rect.Size(), expected.Size()), 0.1f)
            << name << " is at " << ToJson(rect).Dump();
    }

private:
    int canvasCount = 0;
};
