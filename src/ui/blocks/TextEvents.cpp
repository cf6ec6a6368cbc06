/*
 * Turns a message's parameter string into a fade. Both events go through one routine, which gets
 * the controller and the block's name from the string, settles the time and calls the controller.
 */
#include "ui/blocks/TextEvents.h"

#include "engine/Engine.h"
#include "ui/blocks/TextController.h"

REGISTER_TYPE(TextEvents, Events);

void TextEvents::Describe(TypeBuilder<TextEvents>& type) {
    type.Method("Event_FadeInText", &TextEvents::Event_FadeInText)
        .Method("Event_FadeOutText", &TextEvents::Event_FadeOutText);
}

void TextEvents::Event_FadeInText(const std::string& parameters) { Fade("Event_FadeInText(", parameters, true); }

void TextEvents::Event_FadeOutText(const std::string& parameters) { Fade("Event_FadeOutText(", parameters, false); }

void TextEvents::Fade(std::string_view operation, const std::string& parameters, bool fadesIn) {
    Values values;
    std::string block;
    const Ref<TextController> controller = GetTargetAndBlock<TextController>(
        operation, parameters, ") does not contain text block name parameter. Ignoring event.", values, block);
    if (!controller) return;
    // This value stays when no time is given or when it can't be parsed, and the block then takes
    // the clip's own length. With "time=0.5" the fade lasts half a second instead.
    float time = TextBlock::DEFAULT_ANIMATION_TIME;
    if (const auto given = values.find("time"); given != values.end()) {
        if (const std::optional<float> seconds = Strings::ParseFloat(given->second)) {
            time = *seconds;
        } else {
            Log::Warning("{}{}) has bad formatting for the time parameter. Ignoring time parameter.", operation,
                         parameters);
        }
    }
    if (fadesIn) {
        controller->FadeInText(block, time);
    } else {
        controller->FadeOutText(block, time);
    }
}
