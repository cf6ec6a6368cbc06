/*
 * Gathers weak references to pictures in the world's state, and at the next step prepares those
 * still alive that the driver lacks.
 */
#include "engine/render/gl/Preparing.h"

#include "engine/base/WorldState.h"
#include "engine/render/gl/Resources.h"

namespace Gl::Preparing {
namespace {

struct Asked {
    std::vector<std::weak_ptr<Texture>> pictures;
};

}  // namespace

void Ask(const std::vector<TextureRef>& pictures) {
    std::vector<std::weak_ptr<Texture>>& asked = WorldState<Asked>().pictures;
    asked.insert(asked.end(), pictures.begin(), pictures.end());
}

void Step(const Resources& resources) {
    // The list is emptied before the loop, so each request is tried once, even if its picture is
    // skipped.
    for (const std::weak_ptr<Texture>& asked : std::exchange(WorldState<Asked>().pictures, {})) {
        const TextureRef picture = asked.lock();
        if (!picture || resources.Holds(*picture)) continue;
        const glm::ivec2 size = Resources::UsualKeptSize(*picture);
        picture->Prepare(size.x, size.y);
    }
}

}  // namespace Gl::Preparing
