#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Plays scripts side by side, each as a fresh game in a process of its own, so that a crash is one failure and the
/// command printed with it replays it exactly.
class RunPool {
public:
    struct Run {
        /// What a failure calls it, beside its seed.
        std::string name;
        int seed = 1;
        std::vector<std::string> commands;
        /// For a game that is stuck inside one frame.
        int longestCpuSeconds = 120;
        /// The moment at which the game starts, ISO 8601; empty is the pool's usual one.
        std::string clock;
        /// The device's language and country, as `--locale` takes them; empty is American English.
        std::string locale;
    };

    /// Of one run, or of several added up.
    struct Totals {
        Totals& operator+=(const Totals& other);

        int runs = 0;
        /// Runs whose last command answered `won`.
        int wins = 0;
        int hangs = 0;
        int errors = 0;
        std::int64_t frames = 0;
        double cpuSeconds = 0;
        /// By place, the runs that came there and their visits, from the `reached` of a run's answers.
        struct Reach {
            int runs = 0;
            std::int64_t visits = 0;
        };
        std::map<std::string, Reach> places;
    };

    using OnEnd = std::function<void(const Totals&)>;

    /// No `jobs` is one for each core. `runCount` is for the progress bar.
    RunPool(int jobs, int runCount);

    /// Waits for a free place first.
    void Start(Run run, OnEnd onEnd);
    /// Waits for the rest; answers whether every run ended with no hang and no error.
    bool Finish();

private:
    struct Outcome;

    struct Process {
        Run run;
        OnEnd onEnd;
        Outcome* outcome;
    };

    static void Play(const Run& run, Outcome& outcome);
    void AwaitOne();
    void ShowProgress() const;
    void ClearProgress() const;

    const int jobs;
    const int runCount;
    std::map<pid_t, Process> running;
    int finished = 0;
    int failures = 0;
};
