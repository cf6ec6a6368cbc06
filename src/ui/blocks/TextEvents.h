#pragma once

#include "ui/blocks/Events.h"

/// Fades a text block when a block's message says "target=<controller>, block=<text block>", with "time=<seconds>"
/// if the fade is not to take the clip's own time.
class TextEvents : public Events {
public:
    static void Describe(TypeBuilder<TextEvents>& type);

    void Event_FadeInText(const std::string& parameters);
    void Event_FadeOutText(const std::string& parameters);

private:
    void Fade(std::string_view operation, const std::string& parameters, bool fadesIn);
};
