// Usage: benchmark [NAME...]. Runs the named measurements, or all, and prints a line of JSON for each.

#include <chrono>
#include <map>
#include <set>

#include "Benchmark.h"
#include "engine/base/Log.h"

namespace {

// Built on the first call, because the constants that register themselves are constructed before
// main and in no fixed order between files. The map also sorts the output by name.
std::map<std::string, std::function<Json()>>& Registered() {
    static std::map<std::string, std::function<Json()>> benchmarks;
    return benchmarks;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<Json()> measure) {
    // A second benchmark of the same name replaces the first.
    Registered()[std::move(name)] = std::move(measure);
}

// The count must be above zero, as the fastest of the ten rounds is divided by it. A count of 20
// makes 200 calls.
double MicrosecondsPerCall(int callsPerRound, const std::function<void()>& call) {
    constexpr int rounds = 10;
    using Clock = std::chrono::steady_clock;
    Clock::duration fastest = Clock::duration::max();
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < callsPerRound; ++i) call();
        fastest = std::min(fastest, Clock::now() - start);
    }
    return std::chrono::duration<double, std::micro>(fastest).count() / callsPerRound;
}

int main(int argc, char** argv) {
    Log::SetPrintLevel(Log::Level::Warning);
    const std::set<std::string> wanted(argv + 1, argv + argc);
    // An unknown name makes the exit code 1, but the known ones still run.
    for (const std::string& name : wanted) {
        if (!Registered().contains(name)) Log::Error("There is no benchmark {}", name);
    }
    for (const auto& [name, measure] : Registered()) {
        if (wanted.empty() || wanted.contains(name)) fmt::print("{}\n", Json::Object({{name, measure()}}).Dump());
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
