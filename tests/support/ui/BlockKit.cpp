/*
 * Gives the block tests their journal, their two fixture components and their assets. Timed blocks
 * write a line when they play and witnesses one for each message they hear, both through
 * `BlockJournal`, so a test reads plays and messages in the order in which they happened.
 */
#include "support/ui/BlockKit.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/animation/Clip.h"
#include "engine/audio/SoundAssets.h"
#include "support/Folders.h"

REGISTER_TYPE(TimedBlock, PlayableBlock);
REGISTER_TYPE(BlockWitness, Component);

namespace {

// Kept as state of the running world, so lines are not carried over from one world to the next.
struct Journal {
    std::vector<std::string> lines;
};

// Each name is both the key under which a method is registered and the template argument from
// which `Hear` writes its line. A template argument of this kind needs static storage, which
// namespace scope gives.
constexpr char heard[] = "Heard";
constexpr char fadeInText[] = "Event_FadeInText";
constexpr char fadeOutText[] = "Event_FadeOutText";
constexpr char playAnimation[] = "Event_PlayAnimation";
constexpr char playSound[] = "Event_PlaySound";
constexpr char playMusic[] = "Event_PlayMusic";
constexpr char playNarration[] = "Event_PlayNarration";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string>& BlockJournal() { return WorldState<Journal>().lines; }

std::vector<std::string> TakeBlockJournal() { return std::exchange(BlockJournal(), {}); }

void TimedBlock::Describe(TypeBuilder<TimedBlock>& type) { type.Field("seconds", &TimedBlock::seconds); }

void TimedBlock::PlaySelf() {
    BlockJournal().push_back("play " + Object().Name());
    endsAt = Time::Now() + seconds;
}

// A block within the tolerance of its end counts as finished, so rounding in the clock does not
// cost it another frame. With `seconds` at 0 it is never playing.
bool TimedBlock::IsPlayingSelf() const { return Time::Now() + Time::tolerance < endsAt; }

void BlockWitness::Describe(TypeBuilder<BlockWitness>& type) {
    type.Method(heard, &BlockWitness::Hear<heard>)
        .Method(fadeInText, &BlockWitness::Hear<fadeInText>)
        .Method(fadeOutText, &BlockWitness::Hear<fadeOutText>)
        .Method(playAnimation, &BlockWitness::Hear<playAnimation>)
        .Method(playSound, &BlockWitness::Hear<playSound>)
        .Method(playMusic, &BlockWitness::Hear<playMusic>)
        .Method(playNarration, &BlockWitness::Hear<playNarration>);
}

template <const char* name>
void BlockWitness::Hear(const std::string& argument) {
    BlockJournal().push_back(fmt::format("{} {}", name, argument));
}

void AddBlockFixtures() {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/support/ui/blocks")) {
        // The asset's name ends at the first dot, so "Door.clip.json" is added as "Door". A file
        // with neither of the two endings below is taken for a template.
        const std::string file = entry.path().filename().string();
        const std::string name = file.substr(0, file.find('.'));
        std::string_view kind = Templates::templateKind;
        if (file.ends_with(".clip.json")) kind = Clip::kind;
        if (file.ends_with(".audio.json")) kind = AudioClip::kind;
        Assets::Add(kind, name, ReadFile(entry.path()));
    }
}
