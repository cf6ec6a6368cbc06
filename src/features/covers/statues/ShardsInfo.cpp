/*
 * Registers a component whose one described field is its list of renderers.
 */
#include "features/covers/statues/ShardsInfo.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(ShardsInfo, Component);

void ShardsInfo::Describe(TypeBuilder<ShardsInfo>& type) { type.Field("shards", &ShardsInfo::shards); }
