/*
 * Rebuilds the linked ribbon at the lower of its own alpha and the requested one: with 0.6, a
 * request for 1 gives 0.6 and one for 0.3 gives 0.3.
 */
#include "core/visual/ribbons/AlphaListener.h"

#include "engine/Engine.h"

REGISTER_TYPE(AlphaListener, Component);

REGISTER_TYPE(LinkerLineAlphaListener, AlphaListener);

void LinkerLineAlphaListener::Describe(TypeBuilder<LinkerLineAlphaListener>& type) {
    type.Field("mCustomLineRender", &LinkerLineAlphaListener::mCustomLineRender);
}

void LinkerLineAlphaListener::SetAlpha(float alpha) {
    if (mCustomLineRender) mCustomLineRender->UpdateMesh(std::min(mCustomLineRender->alpha, alpha));
}
