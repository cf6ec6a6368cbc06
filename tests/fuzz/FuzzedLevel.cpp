/*
 * Cuts a fuzzer's bytes at newlines into the texts of a level, and sets the data path and log
 * level for such a run.
 */
#include "fuzz/FuzzedLevel.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/assets/Paths.h"

LevelTexts FuzzedLevel(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelTexts level{.name = "fuzzed"};
    for (std::string LevelTexts::*attribute :
         {&LevelTexts::layout, &LevelTexts::spawners, &LevelTexts::eligibleSpawners, &LevelTexts::maxColors,
          &LevelTexts::win, &LevelTexts::lose, &LevelTexts::specials}) {
        const size_t end = text.find('\n');
        level.*attribute = text.substr(0, end);
        // With no newline left the rest becomes empty, so "a\nb" gives layout "a", spawners "b"
        // and five empty texts.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return level;
}

void PrepareFuzzing() {
    Paths::SetData(DATA_FOLDER);
    Log::SetPrintLevel(Log::Level::Error);
}
