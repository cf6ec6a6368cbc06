#pragma once

#include <cstdlib>

/// How often a test of endurance repeats: a sample, unless `QUILLARY_FULL_RUNS` is set in the environment.
inline int RunLength(int sample, int full) { return std::getenv("QUILLARY_FULL_RUNS") ? full : sample; }
