/*
 * Splits an item of a level's text into a name and arguments, and reads the arguments by position
 * as numbers, enum values, cells or tiles. Arguments stay texts until they are asked for, so an
 * error appears on reading, or earlier if Check goes through them first.
 */
#include "board/level_text/Token.h"

#include <fmt/format.h>

#include "board/level_text/LayoutValue.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

Token::Token(std::string_view text, std::string_view name) : name(name.substr(0, name.find('('))) {
    // `name` is the parameter here, with its parenthesis; the member is already cut before it. For
    // the word "Drop(" and the text "Drop(3,4)" the name is "Drop" and the arguments are 3 and 4.
    // If the word is not found, the whole text is split.
    if (const size_t start = text.find(name); start != std::string_view::npos) text.remove_prefix(start + name.size());
    arguments = LevelText::Split(Strings::Trim(text), "(,)");
}

Token Token::SplitSpecialObjectString(std::string_view text) {
    Token token;
    token.arguments = LevelText::Split(text, "(,)");
    // An empty text leaves both the name and the arguments empty.
    if (!token.arguments.empty()) {
        token.name = token.arguments.front();
        token.arguments.erase(token.arguments.begin());
    }
    return token;
}

const std::string& Token::Text(int index) const {
    // The message counts arguments from one, while `index` starts at zero.
    if (index >= Count()) throw LevelFormatError(fmt::format("argument {} of {} is missing", index + 1, name));
    return arguments.at(index);
}

int Token::Int(int index) const { return LevelText::ReadInt(Text(index)); }

float Token::Float(int index) const { return LevelText::ReadFloat(Text(index)); }

bool Token::Bool(int index) const { return LevelText::ReadBool(Text(index)); }

std::vector<BoardCoord> Token::Cells(int first) const {
    std::vector<BoardCoord> cells;
    // Takes whole pairs only: from 1, 2, 3, 4, 5 it makes two cells and leaves the 5 out.
    for (int index = first; index + 1 < Count(); index += 2) cells.push_back(Cell(index));
    return cells;
}

RuleEntry Token::Entry(int index) const {
    const std::vector<RuleEntry> entries = LayoutValue::GetRuleEntries(Text(index));
    if (entries.empty()) throw LevelFormatError(fmt::format("'{}' names no tile", Text(index)));
    return entries.front();
}

int Token::EnumValue(int index, const EnumTable& names) const {
    const std::string_view text = Strings::Trim(Text(index));
    const std::optional<int> value = names.ValueOf(text, true);
    // "Count" is refused even when the table has it. If the table lacks it, the second test is
    // false for any value found.
    if (!value || value == names.ValueOf("Count")) throw LevelFormatError(fmt::format("'{}' is unknown here", text));
    return *value;
}

void Token::Check(std::span<const Argument> leading, std::span<const Argument> repeated) const {
    int index = 0;
    for (const Argument kind : leading) CheckOne(index++, kind);
    // A repeated group that has begun must be complete: with one leading argument, a group of two
    // and four arguments given, the fifth is reported missing. Without a group, further arguments
    // are not read.
    while (!repeated.empty() && index < Count()) {
        for (const Argument kind : repeated) CheckOne(index++, kind);
    }
}

void Token::CheckOne(int index, Argument kind) const {
    switch (kind) {
        case Argument::Text: Text(index); break;
        case Argument::Integer: Int(index); break;
        case Argument::Count:
            // Zero is a valid count.
            if (const int count = Int(index); count < 0) {
                throw LevelFormatError(fmt::format("{} of {} is negative", count, name));
            }
            break;
        case Argument::Decimal: Float(index); break;
        case Argument::Boolean: Bool(index); break;
        case Argument::Color: Color(index); break;
        case Argument::TileValue:
            // A text that is no number is recovered from when it is used, so only numbers are held to account.
            for (const std::string& alternative : LevelText::Split(Text(index), "|")) {
                if (const std::optional<int> number = Strings::ParseInt(alternative)) {
                    LayoutValue{*number}.GetTileSpawnType();
                }
            }
            break;
    }
}
