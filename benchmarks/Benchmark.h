#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"

/// One measurement of the `benchmark` program: `const Benchmark name("name", Measure);` in any file of this folder.
struct Benchmark {
    /// `measure` answers a JSON object of its figures.
    Benchmark(std::string name, std::function<Json()> measure);
};

/// The mean time of a call in the fastest of several rounds, so that other work on the machine counts for little.
double MicrosecondsPerCall(int callsPerRound, const std::function<void()>& call);
