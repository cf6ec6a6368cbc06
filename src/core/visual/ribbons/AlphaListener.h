#pragma once

#include "core/visual/ribbons/CustomLineRender2.h"

/// Something that can be told to fade.
class AlphaListener : public Component {
public:
    virtual void SetAlpha(float alpha) = 0;
};

/// Fades a ribbon, but never makes it more opaque than it is meant to be.
class LinkerLineAlphaListener : public AlphaListener {
public:
    static void Describe(TypeBuilder<LinkerLineAlphaListener>& type);

    void SetAlpha(float alpha) override;

    Ref<CustomLineRender2> mCustomLineRender;
};
