#pragma once

#include <cstdint>

/// Counts the changes to what decides whether a resting tile may start to fall: its own motion, the locks, links,
/// blocks and orphans of the cells, and which cells hold tiles. A tile at rest looks again only once it has moved.
class FallWatch {
public:
    static void Disturb() { ++version; }
    static std::uint64_t Version() { return version; }

private:
    static inline std::uint64_t version = 0;
};
