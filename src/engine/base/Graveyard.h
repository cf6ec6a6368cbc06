#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Ref.h"

/// Owns destroyed entities and frees them between frames, when no game code is running inside them.
class Graveyard {
public:
    /// Takes over `entity`, whose references test false from now on.
    static void Bury(Tracked& entity, int sceneId);
    static void MarkUnreferenced(Tracked& entity);
    /// Frees those that nothing refers to any more.
    static void Sweep();
    /// Frees those of one scene, or all, whoever still refers to them; this is what breaks cycles.
    static void Purge(std::optional<int> sceneId = std::nullopt);
    static std::size_t Size();
    /// How many tracked objects have ended so far: while it stands still, every reference that tested true still does.
    static std::uint64_t Ends() { return ends; }
    static void CountEnd() { ++ends; }

private:
    static void Free(int grave);

    static inline std::uint64_t ends = 0;
};
