#pragma once

#include <stdexcept>

#include "board/level_text/AbstractSerializer.h"
#include "engine/base/Ref.h"

class Match3BoardGameLogic;

/// Reserves the header of a binary level file; levels ship as text, so the format has no body to read or write.
class Match3LevelSerializer : public AbstractSerializer {
public:
    static constexpr const char* FileHeaderTag = "Brimora Match3 Level File";

    Match3LevelSerializer(Ref<Match3BoardGameLogic> gameLogic, std::filesystem::path fileName)
        : AbstractSerializer(std::move(fileName), FileHeaderTag), gameLogic(std::move(gameLogic)) {}

protected:
    // The binary body has no reader or writer in any build: writing leaves a file of the header alone and reading one
    // fails after its header, each with an error rather than a file taken for a level.
    void WriteFileData(std::ostream&) override { throw std::logic_error("not implemented"); }
    void ReadFileData(int32_t, std::istream&) override { throw std::logic_error("not implemented"); }

private:
    /// The level whose board a body would hold.
    Ref<Match3BoardGameLogic> gameLogic;
};
