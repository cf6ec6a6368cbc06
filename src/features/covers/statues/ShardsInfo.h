#pragma once

#include "engine/world/Component.h"

class Renderer;

/// The pieces of one statue model, which a break scatters and which are put back one by one.
class ShardsInfo : public Component {
public:
    static void Describe(TypeBuilder<ShardsInfo>& type);

    std::vector<Ref<Renderer>> shards;
};
