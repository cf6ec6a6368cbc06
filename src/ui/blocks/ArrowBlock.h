#pragma once

#include "ui/blocks/InputBlock.h"
#include "ui/blocks/RenderWrapper.h"

/// A navigation arrow: there only while autoplay is off, and seen and tappable only while the arrows setting is on.
class ArrowBlock : public InputBlock {
public:
    void OnStart() override;
    void UpdatedState();
    void OnSettingChanged(bool on);

private:
    Ref<Component> cachedRender;
    Ref<RenderWrapper> cachedRenderWrapper;
    Ref<Component> cachedInputReceiver;
    Ref<InputWrapper> cachedInputWrapper;
};
