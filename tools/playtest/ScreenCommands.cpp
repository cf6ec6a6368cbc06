/*
 * Answers `ui` with a JSON list of the widgets that show, and `shot` with a PNG of the screen. For
 * `ui`, each widget is sorted as button, label or image, dropped if Sight finds no visible part of
 * it, and described by that part rather than by its full rectangle. The answer also names the
 * scene that the player is taken to see.
 */
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "engine/widgets/Widgets.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace {

/// [x, y, width, height], from the top left.
Json RectToJson(const Rect& rect) {
    // The engine measures y upwards from the bottom, so the top edge is subtracted from the
    // screen's height: on a screen 1000 high, a rect at y 100 with height 50 has its top at 150
    // and is given as y 850.
    return Json::Array({RoundToInt(rect.x), RoundToInt(Screen::Size().y - rect.Max().y), RoundToInt(rect.width),
                        RoundToInt(rect.height)});
}

// Takes null, so that a failed cast can be passed straight in.
bool ShowsText(const Ref<Label>& label) {
    return label && label->IsEnabled() && !label->Text().empty() && label->Alpha() > 0 && Sight::VisiblePart(*label);
}

/// The name of the picture that an image shows; null for one that shows plain colour.
Json PictureOf(const Image& image) {
    if (!image.GetSprite()) return nullptr;
    return image.GetSprite()->Name();
}

bool ShowsImage(const Ref<Image>& image) {
    return image && image->IsEnabled() && image->color.a > 0 && image->fillAmount > 0;
}

Json DescribeImage(const Image& image, const Rect& rect) {
    return Json::Object({{"name", image.Object().Name()},
                         {"text", ""},
                         {"rect", RectToJson(rect)},
                         {"enabled", true},
                         {"kind", "image"},
                         {"path", image.Object().Path()},
                         {"picture", PictureOf(image)}});
}

Json DescribeItem(const SceneObject& object, const Rect& rect, bool isButton) {
    const std::vector<Ref<Label>> labels = object.GetComponentsInChildren<Label>();
    // The first label that shows text gives the caption; later ones are ignored.
    const auto caption = std::ranges::find_if(labels, ShowsText);
    // This control decides `enabled`, so a label inside a disabled button counts as disabled too;
    // without a control it counts as enabled.
    const Ref<Control> control = object.GetComponentInParent<Control>();
    Json item = Json::Object({{"name", object.Name()},
                              {"text", caption == labels.end() ? "" : (*caption)->Text()},
                              {"rect", RectToJson(rect)},
                              {"enabled", !control || (control->IsEnabled() && control->IsInteractable())},
                              {"kind", isButton ? "button" : "label"},
                              {"path", object.Path()}});
    // Set only when true, so a reader must take a missing `overflows` as text that fits.
    if (caption != labels.end() && !(*caption)->Fits()) item.Set("overflows", true);
    if (const Ref<Image> image = object.GetComponent<Image>(); isButton && image)
        item.Set("picture", PictureOf(*image));
    return item;
}

// The game loads its scenes beside the blank one that stays active, so the newest of them is what the player sees.
std::string ShownScene() {
    const std::vector<std::string> loaded = Scenes::LoadedNames();
    // Searched from the newest back: of Empty, Home, Game it answers Game. With nothing but Empty
    // loaded, the active scene's name is used.
    const auto shown =
        std::ranges::find_if(loaded.rbegin(), loaded.rend(), [](const std::string& name) { return name != "Empty"; });
    return shown == loaded.rend() ? Scenes::ActiveName() : *shown;
}

void Ui(Playtest&, const Arguments&, Json& answer) {
    Json items = Json::Array();
    for (const Ref<Widget>& widget : FindComponents<Widget>()) {
        const bool isButton = EnabledComponent<Control>(widget->Object()) != nullptr;
        // Left null for a button, so that one which is also an image is listed once, as a button.
        const Ref<Image> image = isButton ? nullptr : widget.As<Image>();
        if (!isButton && !ShowsText(widget.As<Label>()) && !ShowsImage(image)) continue;
        const std::optional<Rect> part = Sight::VisiblePart(*widget);
        if (!part) continue;
        items.Push(image ? DescribeImage(*image, *part) : DescribeItem(widget->Object(), *part, isButton));
    }
    answer.Set("scene", ShownScene());
    answer.Set("items", std::move(items));
}

void Shot(Playtest&, const Arguments& arguments, Json&) {
    const std::filesystem::path file = arguments.Text();
    Canvas::UpdateAll();
    File::Write(file, Offscreen::Screenshot().ToPng());
}

const Command screenCommands[] = {
    {"ui", "", Ui},
    {"shot", "FILE.png", Shot},
};

}  // namespace
