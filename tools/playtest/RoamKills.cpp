#include "playtest/RoamKills.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "engine/io/File.h"
#include "engine/io/TempFolder.h"
#include "playtest/Command.h"
#include "playtest/IsoTime.h"
#include "playtest/LocaleTag.h"
#include "playtest/Roam.h"
#include "playtest/RoamPlaces.h"
#include "playtest/Roamer.h"
#include "save/SaveManager.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace fs = std::filesystem;

namespace {

/// Set in the save on every frame, so that each write of the file carries the frame that it was made in.
constexpr char stampKey[] = "roamStamp";
constexpr auto longestStart = std::chrono::seconds(120);

/// The moments that half the blows wait for, since chance alone seldom strikes in them.
constexpr std::string_view aimedPlaces[] = {"a tutorial",  "an event level",    "a purchase",      "placing furniture",
                                            "a placement", "a challenge level", "the daily reward"};

std::uint32_t BitsOf(const std::vector<std::string>& places) {
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < std::size(aimedPlaces); ++index) {
        if (std::ranges::find(places, aimedPlaces[index]) != places.end()) bits |= 1u << index;
    }
    return bits;
}

/// What the games on one save tell the one who kills them, through memory that they share. The texts are read only
/// once the game is dead.
struct Journal {
    /// The stamp of a file seen whole on the disk, and a digest of its bytes.
    struct Written {
        int stamp = 0;
        std::uint64_t digest = 0;
    };

    /// The last file seen. The slot not in use is filled first, so that a blow never leaves half a record.
    const Written& LastWritten() const { return written[writtenSlot % 2]; }
    void SetLastWritten(Written file) {
        written[(writtenSlot + 1) % 2] = file;
        ++writtenSlot;
    }

    /// The stamp last set in the save.
    std::atomic<int> stamp = 0;
    Written written[2];
    std::atomic<int> writtenSlot = 0;
    /// The monkey has started over since the last file was seen; there may rightly be none.
    std::atomic<bool> wasReset = false;
    /// The game has started, proved its start, and plays.
    std::atomic<bool> isPlaying = false;
    /// Of `aimedPlaces`, where the game is now.
    std::atomic<std::uint32_t> aimedPlacesNow = 0;
    char places[400] = {};
    char failure[600] = {};
};

void Copy(std::string_view text, std::span<char> into) {
    const std::size_t length = text.copy(into.data(), into.size() - 1);
    into[length] = '\0';
}

std::uint64_t DigestOf(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

int CountUnfinishedWrites(const fs::path& folder) {
    const auto isUnfinished = [](const fs::directory_entry& entry) { return entry.path().extension() == ".tmp"; };
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), isUnfinished));
}

/// Empty when the game started from the last save that it had written, whole; else what went wrong.
std::string ProveStart(Playtest& game, const fs::path& folder, const std::optional<std::string>& fileBefore,
                       const std::vector<std::string>& complaints, Journal& journal) {
    if (!complaints.empty()) return "the start complained: " + complaints.front();
    if (game.ErrorCount() > 0) return "the start logged an error: " + game.FirstError();
    if (SaveManager::Instance()->showDeletedSaveGame) return "the game found no save that it could read";
    if (CountUnfinishedWrites(folder) > 0) return "a half-written file was left in the folder";

    const int stamp = SaveManager::Instance()->GetInt(stampKey);
    const int written = journal.LastWritten().stamp;
    if (journal.wasReset.exchange(false)) return "";
    if (!fileBefore) return written == 0 ? "" : fmt::format("the save written at stamp {} is gone", written);
    if (DigestOf(*fileBefore) == journal.LastWritten().digest) {
        if (stamp == written) return "";
        return fmt::format("the file last written, at stamp {}, was read as stamp {}", written, stamp);
    }
    // A write that its game had no frame left to see.
    if (stamp == journal.stamp && stamp > written) return "";
    return fmt::format(
        "the file on the disk, at stamp {}, is neither the one written last, at stamp {}, nor a later one", stamp,
        written);
}

/// One game on the save in `folder`: it proves its start, then roams until it is killed. With `isLast`, it only proves
/// its start.
[[noreturn]] void Live(const fs::path& folder, int seed, int life, bool isLast, const std::string& locale,
                       Journal& journal) noexcept {
    try {
        Log::SetPrintLevel(Log::Level::Error);
        const fs::path save = folder / SaveFile::SAVE_FILE;
        const std::optional<std::string> fileBefore = File::TryRead(save);
        std::vector<std::string> complaints;
        const auto onLine = [&](Log::Level level, const std::string& line) {
            if (level >= Log::Level::Warning && line.find("[SaveManager]") != std::string::npos) {
                complaints.push_back(line);
            }
        };
        // Some hours later each time, so that days, events and lives go by.
        const UtcTime clock = *ParseIsoTime(ClockFor(seed)) + std::chrono::hours(7 * life);
        Playtest game({.data = folder,
                       .seed = static_cast<std::uint64_t>(seed) * 1000 + life,
                       .clock = clock,
                       .locale = ParseLocaleTag(locale).value_or(DeviceLocale{})});
        Log::OnLine.Subscribe(&game, onLine);
        game.AwaitPlayer();
        if (const std::string why = ProveStart(game, folder, fileBefore, complaints, journal); !why.empty()) {
            Copy(fmt::format("life {} of seed {}: {}", life, seed, why), journal.failure);
            std::_Exit(EXIT_FAILURE);
        }
        if (isLast) std::_Exit(EXIT_SUCCESS);

        if (const std::string stage = StageFor(seed); life == 0 && !stage.empty()) {
            Json unused;
            Command::Run(game, stage, unused);
        }
        QuillaryPopupManager::OnResetConfirmed.Subscribe(&game, [&] { journal.wasReset = true; });
        RoamPlaces places;
        // The file is read after every frame, since the times of change that the disk keeps are too coarse to tell
        // writes apart at this pace.
        game.OnStepped.Subscribe(&game, [&] {
            if (const std::optional<std::string> bytes = File::TryRead(save)) {
                if (const std::uint64_t digest = DigestOf(*bytes); digest != journal.LastWritten().digest) {
                    journal.SetLastWritten({.stamp = journal.stamp, .digest = digest});
                }
            }
            if (SaveManager::Exists()) SaveManager::Instance()->SetInt(stampKey, ++journal.stamp);
            places.Look();
            const std::vector<std::string> now = places.Here();
            std::string here;
            for (const std::string& place : now) here += place + ";";
            Copy(here, journal.places);
            journal.aimedPlacesNow = BitsOf(now);
        });
        journal.isPlaying = true;
        Roamer(game).Roam(24 * 3600);
        Copy(fmt::format("life {} of seed {}: the roam ended before the blow fell", life, seed), journal.failure);
    } catch (const std::exception& failure) {
        Copy(fmt::format("life {} of seed {}: {}", life, seed, failure.what()), journal.failure);
    }
    std::_Exit(EXIT_FAILURE);
}

/// What one save went through; filled in by the process that kills its games.
struct Chain {
    int kills = 0;
    int killsInMidWrite = 0;
    int starts = 0;
    char failure[600] = {};
    /// "place=kills;" for each place that a blow fell in.
    char places[2000] = {};
};

/// Waits for the game to play; false if it ended or never got there.
bool AwaitPlaying(pid_t game, Journal& journal) {
    const auto deadline = std::chrono::steady_clock::now() + longestStart;
    while (!journal.isPlaying) {
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game) return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            Copy("a game took too long to start", journal.failure);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Any moment, or, half the time, the first moment in one of the aimed places, if the game comes there soon enough.
void AwaitTheBlow(RandomSource& dice, const KillOptions& options, const Journal& journal) {
    const auto longest = static_cast<int>(options.longestLifeSeconds * 1e6f);
    if (dice.Value() < 0.5f) return std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, longest)));
    const std::uint32_t aim = 1u << dice.Range(0, static_cast<int>(std::size(aimedPlaces)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(longest) * 3;
    while ((journal.aimedPlacesNow & aim) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20'000)));
}

/// The last start proves the last blow.
void RunChain(int seed, int lives, const KillOptions& options, Chain& chain) {
    const TempFolder folder;
    void* shared = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return Copy("cannot share memory", chain.failure);
    Journal& journal = *new (shared) Journal;
    std::map<std::string, int> places;
    RandomSource dice(static_cast<std::uint64_t>(seed));

    for (int life = 0; life <= lives && chain.failure[0] == '\0'; ++life) {
        journal.isPlaying = false;
        const bool isLast = life == lives;
        const pid_t game = fork();
        if (game < 0) return Copy("cannot start a game", chain.failure);
        if (game == 0) Live(folder.Path(), seed, life, isLast, options.locale, journal);
        if (isLast || !AwaitPlaying(game, journal)) {
            int status = 0;
            waitpid(game, &status, 0);
            if (journal.failure[0] != '\0' || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
                Copy(journal.failure[0] != '\0' ? journal.failure : "a game died before it played", chain.failure);
            }
            ++chain.starts;
            continue;
        }
        ++chain.starts;
        AwaitTheBlow(dice, options, journal);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            Copy(journal.failure[0] != '\0' ? journal.failure : "a game ended before the blow fell", chain.failure);
            break;
        }
        ++chain.kills;
        chain.killsInMidWrite += CountUnfinishedWrites(folder.Path()) > 0 ? 1 : 0;
        const std::string here = journal.places;
        for (std::size_t start = 0, end; (end = here.find(';', start)) != std::string::npos; start = end + 1) {
            ++places[here.substr(start, end - start)];
        }
    }
    std::string text;
    for (const auto& [place, kills] : places) text += fmt::format("{}={};", place, kills);
    Copy(text, chain.places);
    munmap(shared, sizeof(Journal));
}

}  // namespace

bool RoamAndKill(const KillOptions& options) {
    const int chains = (options.kills + options.lives - 1) / options.lives;
    const int jobs =
        options.jobs > 0 ? options.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    void* shared = mmap(nullptr, sizeof(Chain) * chains, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot share memory");
    std::span<Chain> outcomes(new (shared) Chain[chains], chains);

    std::map<pid_t, int> running;
    const auto awaitOne = [&] {
        int status = 0;
        const pid_t ended = wait(&status);
        const int chain = running.at(ended);
        running.erase(ended);
        if (status != 0 && outcomes[chain].failure[0] == '\0') Copy("its process failed", outcomes[chain].failure);
    };
    for (int chain = 0; chain < chains; ++chain) {
        if (std::ssize(running) >= jobs) awaitOne();
        const int lives = std::min(options.lives, options.kills - chain * options.lives);
        const pid_t process = fork();
        if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a save's games");
        if (process == 0) {
            RunChain(options.firstSeed + chain, lives, options, outcomes[chain]);
            std::_Exit(EXIT_SUCCESS);
        }
        running[process] = chain;
    }
    while (!running.empty()) awaitOne();

    int kills = 0, inMidWrite = 0, starts = 0, failures = 0;
    std::map<std::string, int> places;
    for (const Chain& chain : outcomes) {
        kills += chain.kills;
        inMidWrite += chain.killsInMidWrite;
        starts += chain.starts;
        if (chain.failure[0] != '\0') {
            ++failures;
            fmt::print(stderr, "{}\n", chain.failure);
        }
        const std::string text = chain.places;
        for (std::size_t start = 0, end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
            const std::string entry = text.substr(start, end - start);
            const std::size_t equals = entry.rfind('=');
            places[entry.substr(0, equals)] += std::stoi(entry.substr(equals + 1));
        }
    }
    munmap(shared, sizeof(Chain) * chains);

    Json where = Json::Object();
    for (const auto& [place, count] : places) where.Set(place, count);
    const Json line = Json::Object({{"saves", chains},
                                    {"kills", kills},
                                    {"killsInMidWrite", inMidWrite},
                                    {"starts", starts},
                                    {"failures", failures},
                                    {"killedIn", where}});
    std::cout << line.Dump() << std::endl;
    return failures == 0;
}
