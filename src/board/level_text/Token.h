#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/BoardCoord.h"
#include "board/spawning/RuleEntry.h"

/// What one argument of a token must read as; a count is an integer of 0 or more.
enum class Argument { Text, Integer, Count, Decimal, Boolean, Color, TileValue };

/// An item "Name(a,b,c)" of a level's goals, limit or specials; its readers throw `LevelFormatError`.
class Token {
public:
    /// The arguments are whatever follows `name`, so "Score500" reads like "Score(500)".
    Token(std::string_view text, std::string_view name);
    /// The name is the first piece of the text, as in a level's specials.
    static Token SplitSpecialObjectString(std::string_view text);

    const std::string& Name() const { return name; }
    int Count() const { return static_cast<int>(arguments.size()); }

    const std::string& Text(int index) const;
    int Int(int index) const;
    float Float(int index) const;
    bool Bool(int index) const;
    TileColorType Color(int index) const { return Enum<TileColorType>(index); }
    /// The spawn entry of a layout value.
    RuleEntry Entry(int index) const;
    /// The cell whose row and column are the arguments at `index` and `index + 1`.
    BoardCoord Cell(int index) const { return {Int(index), Int(index + 1)}; }
    /// The cells of the pairs of arguments from `first` on; an odd one at the end is not read.
    std::vector<BoardCoord> Cells(int first) const;
    /// One of the enumeration's names, in any case.
    template <NamedEnum E>
    E Enum(int index) const {
        return static_cast<E>(EnumValue(index, EnumTable::Of<E>()));
    }

    /// Reads the arguments as `leading`, and any further ones as whole rounds of `repeated`.
    void Check(std::span<const Argument> leading, std::span<const Argument> repeated) const;

private:
    Token() = default;
    int EnumValue(int index, const EnumTable& names) const;
    void CheckOne(int index, Argument kind) const;

    std::string name;
    std::vector<std::string> arguments;
};
