#pragma once

#include <variant>

#include "economy/GameManager.h"
#include "save/SavedKey.h"

class SaveManager;

struct GameManager::SavedField {
    /// What the value is when the save holds none that can be read: a number, or the General value of that name.
    struct Start {
        int number = 0;
        std::string_view setting;
    };
    struct Number {
        int (*get)(const GameManager& player);
        void (*set)(GameManager& player, int value);
        Start start{};
        SavedRange range{};
    };
    /// A moment of game time, in seconds; the game time at the moment it is read when the save holds none.
    struct Moment {
        std::int64_t (*get)(const GameManager& player);
        void (*set)(GameManager& player, std::int64_t value);
    };
    /// A text; with `isJson`, the text of a JSON value.
    struct Text {
        std::string (*get)(const GameManager& player);
        void (*set)(GameManager& player, std::string value, std::string_view key);
        bool isJson = false;
    };

    std::string_view key;
    std::variant<Number, Moment, Text> value;
    SavedMoment moment = SavedMoment::WithTheState;
    /// False for a value that its setter writes at once, and that is not part of the copy.
    bool isCopied = true;

    SavedType Type() const;
    void Load(GameManager& player, const SaveManager& save) const;
    void Save(const GameManager& player, SaveManager& save) const;
};
