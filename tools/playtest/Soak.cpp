#include "playtest/Soak.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <thread>

#include "data/ConfigManager.h"
#include "playtest/Command.h"
#include "playtest/IsoTime.h"

namespace {

constexpr char startTime[] = "2030-05-17T09:30:00Z";
/// For a game that is stuck inside one frame.
constexpr rlim_t longestRunCpuSeconds = 120;

struct Run {
    int level = 0;
    int seed = 0;
};

/// Filled in by the run's process, in memory that it shares with the soak.
struct Outcome {
    bool won = false;
    bool hung = false;
    int errors = 0;
    std::int64_t frames = 0;
    char why[400] = {};

    void Explain(std::string_view reason) { reason.copy(why, sizeof why - 1); }
};

struct Totals {
    int runs = 0;
    int wins = 0;
    int hangs = 0;
    int errors = 0;
    std::int64_t frames = 0;
    double cpuSeconds = 0;
};

double SecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

int CountLevels() {
    Playtest game({});
    game.AwaitPlayer();
    return ConfigManager::Levels().DataCount() - 1;  // the table starts with an unused row
}

void Play(Run run, const std::string& bot, Outcome& outcome) {
    Playtest game({.seed = static_cast<std::uint64_t>(run.seed), .clock = ParseIsoTime(startTime)});
    Log::OnLine.Subscribe(&game, [&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error && outcome.why[0] == '\0') outcome.Explain(line);
    });
    Json answer = Json::Object();
    try {
        Command::Run(game, fmt::format("level {}", run.level), answer);
        Command::Run(game, "audit " + bot, answer);
        outcome.won = answer["won"].AsBool();
    } catch (const Playtest::Hang& hang) {
        outcome.hung = true;
        if (outcome.why[0] == '\0') outcome.Explain(hang.what());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    outcome.frames = Time::Frame();
    game.Quit();
    outcome.errors = game.ErrorCount();
}

/// Hands the runs out to processes, and adds up what comes back.
class SoakRunner {
public:
    explicit SoakRunner(const SoakOptions& options) : options(options), nextToPrint(options.firstLevel) {}

    bool RunAll() {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (int seed = 1; seed <= options.seeds; ++seed) {
                if (std::ssize(running) >= options.jobs) AwaitOne();
                Start({level, seed});
            }
        }
        while (!running.empty()) AwaitOne();
        ClearProgress();
        return failures == 0;
    }

private:
    struct Process {
        Run run;
        Outcome* outcome;
    };

    void Start(Run run) {
        void* shared = mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot share memory");
        auto* outcome = new (shared) Outcome;
        const pid_t process = fork();
        if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
        if (process == 0) {
            const rlimit limit{longestRunCpuSeconds, longestRunCpuSeconds + 1};
            setrlimit(RLIMIT_CPU, &limit);
            Play(run, options.bot, *outcome);
            std::_Exit(EXIT_SUCCESS);
        }
        running[process] = {run, outcome};
    }

    void AwaitOne() {
        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(-1, &status, 0, &usage);
        if (ended < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a run");
        const Process process = running.at(ended);
        running.erase(ended);
        Outcome outcome = *process.outcome;
        munmap(process.outcome, sizeof(Outcome));

        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
            outcome.hung = true;
            outcome.Explain("it ran out of processor time");
        } else if (status != 0) {
            ++outcome.errors;
            outcome.Explain(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "its process failed");
        }
        Record(process.run, outcome, SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime));
    }

    void Record(Run run, const Outcome& outcome, double cpuSeconds) {
        Totals& level = totals[run.level];
        ++level.runs;
        level.wins += outcome.won;
        level.hangs += outcome.hung;
        level.errors += outcome.errors;
        level.frames += outcome.frames;
        level.cpuSeconds += cpuSeconds;
        ++finished;

        ClearProgress();
        if (outcome.hung || outcome.errors > 0) ReportFailure(run, outcome);
        while (totals[nextToPrint].runs == options.seeds) PrintLevel(nextToPrint++);
        ShowProgress();
    }

    void ReportFailure(Run run, const Outcome& outcome) {
        ++failures;
        fmt::print(stderr, "level {}, seed {}: {}\n  printf 'level {}\\naudit {}\\n' | {} --seed {} --clock {}\n",
                   run.level, run.seed, outcome.why, run.level, options.bot, program_invocation_name, run.seed,
                   startTime);
    }

    void PrintLevel(int number) {
        const Totals& level = totals[number];
        const Json line = Json::Object({{"level", number},
                                        {"runs", level.runs},
                                        {"wins", level.wins},
                                        {"hangs", level.hangs},
                                        {"errors", level.errors},
                                        {"frames", level.frames},
                                        {"cpuSeconds", std::round(level.cpuSeconds * 100) / 100}});
        std::cout << line.Dump() << std::endl;
    }

    void ShowProgress() const {
        constexpr int width = 40;
        const int total = (options.lastLevel - options.firstLevel + 1) * options.seeds;
        const std::string bar(finished * width / total, '#');
        if (isOnTerminal) fmt::print(stderr, "[{:.<{}}] {}/{}", bar, width, finished, total);
    }

    void ClearProgress() const {
        if (isOnTerminal) fmt::print(stderr, "\r\033[K");
    }

    const SoakOptions options;
    const bool isOnTerminal = isatty(STDERR_FILENO);
    std::map<pid_t, Process> running;
    std::map<int, Totals> totals;
    int nextToPrint;
    int finished = 0;
    int failures = 0;
};

}  // namespace

bool Soak(const SoakOptions& options) {
    Log::SetPrintLevel(Log::Level::Error);
    SoakOptions settled = options;
    if (settled.lastLevel == 0) settled.lastLevel = CountLevels();
    if (settled.jobs == 0) settled.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return SoakRunner(settled).RunAll();
}
