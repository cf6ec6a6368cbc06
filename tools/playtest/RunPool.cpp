/*
 * Plays each run in a forked process of its own, so that a crash or an endless loop costs one run
 * and not the pool. `Start` waits for a free slot, maps an `Outcome` that both processes see, and
 * forks; the child fills it in through `Play` and exits. `AwaitOne` reaps a child, joins what it
 * wrote with how it ended, and hands the totals to `onEnd` in the parent. `Finish` must be called
 * last, to drain the runs still going.
 */
#include "playtest/RunPool.h"

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "playtest/Command.h"
#include "playtest/IsoTime.h"
#include "playtest/LocaleTag.h"

namespace {

constexpr char startTime[] = "2030-05-17T09:30:00Z";

double SecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Used both to play a run and to print its command, so that the two start at the same time.
std::string ClockOf(const RunPool::Run& run) { return run.clock.empty() ? startTime : run.clock; }

// Prints a shell command that repeats the run. Commands `a` and `b` become `printf 'a\nb\n'`, one
// line for each on the program's input.
void ReportFailure(const RunPool::Run& run, std::string_view why) {
    const std::string locale = run.locale.empty() ? "" : " --locale " + run.locale;
    fmt::print(stderr, "{}, seed {}: {}\n  printf '{}\\n' | {} --seed {} --clock {}{}\n", run.name, run.seed, why,
               fmt::join(run.commands, "\\n"), program_invocation_name, run.seed, ClockOf(run), locale);
}

}  // namespace

/// Filled in by the run's process, in memory that it shares with the pool.
struct RunPool::Outcome {
    /// The first reason is kept, since later ones tend to follow from it.
    void Explain(std::string_view reason) {
        // An empty reason leaves the place open for the next. `copy` adds no terminator, but it
        // stops a byte short of the zeroed array's end.
        if (why[0] == '\0') reason.copy(why, sizeof why - 1);
    }

    /// Only its numbers are filled in by the run; its places come as text.
    Totals totals{.runs = 1};
    // Arrays, since a string's text could lie on the child's own heap, out of the parent's reach.
    char why[400] = {};
    char reached[2000] = {};
};

RunPool::Totals& RunPool::Totals::operator+=(const Totals& other) {
    runs += other.runs;
    wins += other.wins;
    hangs += other.hangs;
    errors += other.errors;
    frames += other.frames;
    cpuSeconds += other.cpuSeconds;
    for (const auto& [place, reach] : other.places) {
        // A place not met before starts from zeros, so one with 0 visits is listed as well.
        places[place].runs += reach.runs;
        places[place].visits += reach.visits;
    }
    return *this;
}

// `hardware_concurrency` may answer 0 when it can't tell, hence the floor of 1.
RunPool::RunPool(int jobs, int runCount)
    : jobs(jobs > 0 ? jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))), runCount(runCount) {}

void RunPool::Start(Run run, OnEnd onEnd) {
    // May call the `onEnd` of an earlier run before this one starts.
    if (std::ssize(running) >= jobs) AwaitOne();
    // Mapped before the fork; memory mapped after it would not be shared.
    void* shared = mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot share memory");
    auto* outcome = new (shared) Outcome;
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
    if (process == 0) {
        const auto seconds = static_cast<rlim_t>(run.longestCpuSeconds);
        // The soft limit raises SIGXCPU, which `AwaitOne` counts as a hang; the hard one kills a
        // second later.
        const rlimit limit{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
        Play(run, *outcome);
        // Skips exit handlers and the flushing of output buffers copied from the parent, which
        // could print twice.
        std::_Exit(EXIT_SUCCESS);
    }
    running[process] = {std::move(run), std::move(onEnd), outcome};
}

bool RunPool::Finish() {
    while (!running.empty()) AwaitOne();
    ClearProgress();
    return failures == 0;
}

void RunPool::Play(const Run& run, Outcome& outcome) {
    Log::SetPrintLevel(Log::Level::Error);
    Playtest game({.seed = static_cast<std::uint64_t>(run.seed),
                   .clock = ParseIsoTime(ClockOf(run)),
                   .locale = ParseLocaleTag(run.locale).value_or(DeviceLocale{})});
    try {
        for (const std::string& command : run.commands) {
            Json answer = Json::Object();
            Command::Run(game, command, answer);
            // Each answer overwrites the one before, so the last command decides whether the run
            // is won.
            outcome.totals.wins = answer.Contains("won") && answer["won"].AsBool();
            if (answer.Contains("reached")) answer["reached"].Dump().copy(outcome.reached, sizeof outcome.reached - 1);
        }
    } catch (const Playtest::Hang& hang) {
        outcome.totals.hangs = 1;
        // An error logged before the hang explains it better; with none, the hang's own text is
        // taken.
        outcome.Explain(game.FirstError());
        outcome.Explain(hang.what());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    outcome.totals.frames = game.Frame();
    game.Quit();
    // Counted after the quit, so that errors from shutting down are included.
    outcome.totals.errors = game.ErrorCount();
    outcome.Explain(game.FirstError());
}

void RunPool::AwaitOne() {
    int status = 0;
    rusage usage{};
    // Takes whichever child ends first, with the usage of that child alone. It must be one that
    // `Start` has recorded.
    const pid_t ended = wait4(-1, &status, 0, &usage);
    if (ended < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a run");
    const Process process = std::move(running.extract(ended).mapped());
    Outcome outcome = *process.outcome;
    munmap(process.outcome, sizeof(Outcome));

    Totals& totals = outcome.totals;
    if (outcome.reached[0] != '\0') {
        const Json reached = Json::Parse(outcome.reached);
        for (const Json::Member& member : reached.Members()) {
            const int visits = member.value.AsInt();
            // 3 visits give 1 run and 3 visits; 0 visits give 0 and 0.
            totals.places[member.key] = {.runs = visits > 0 ? 1 : 0, .visits = visits};
        }
    }
    totals.cpuSeconds = SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
        totals.hangs = 1;
        outcome.Explain("it ran out of processor time");
    } else if (status != 0) {
        ++totals.errors;
        outcome.Explain(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "its process failed");
    }

    ++finished;
    // The bar is wiped before anything else is printed and drawn again after `onEnd`, so that
    // reports don't run into it.
    ClearProgress();
    if (totals.hangs > 0 || totals.errors > 0) {
        ++failures;
        ReportFailure(process.run, outcome.why);
    }
    process.onEnd(totals);
    ShowProgress();
}

void RunPool::ShowProgress() const {
    constexpr int width = 40;
    // Multiplied before dividing: 7 of 25 gives 280 / 25 = 11 marks, where 7 / 25 would give 0.
    const std::string bar(finished * width / runCount, '#');
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "[{:.<{}}] {}/{}", bar, width, finished, runCount);
}

void RunPool::ClearProgress() const {
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r\033[K");
}
