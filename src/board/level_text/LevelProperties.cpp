/*
 * Builds a level's object with one child for its goals and one for its limit, finding both in the
 * level's texts through the grammar's rows. Each child is switched off before components are added
 * to it and switched on once they are filled, so none of them starts half set up.
 */
#include "board/level_text/LevelProperties.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"

REGISTER_TYPE(LevelProperties, Component);

namespace {

SceneObject& AddInactiveChild(SceneObject& parent, std::string name) {
    SceneObject& child = *SceneObject::Create(std::move(name), parent);
    child.SetActive(false);
    return child;
}

Ref<WinConditionList> GetWinCondition(const LevelData& level, SceneObject& winObject) {
    const Ref<WinConditionList> list = winObject.AddComponent<WinConditionList>();
    for (const LevelGrammar::GoalItem& goal : LevelGrammar::FindGoals(level.WinItems())) {
        list->Add(*goal.row->create(winObject, level, goal.token));
    }
    // The list stays empty when the text names no known goal; LevelValidator::FindWarnings reports
    // that case.
    return list;
}

Ref<AbstractLoseCondition> GetLoseCondition(const LevelData& level, SceneObject& loseObject) {
    const std::string& text = level.Texts().lose;
    if (const LimitRow* row = LevelGrammar::FindLimit(text)) {
        // The number is the first argument after the row's word: with the word "Moves",
        // "Moves(25)" gives 25. A missing or malformed one throws.
        return row->create(loseObject, Token(text, row->word).Int(0));
    }
    return loseObject.AddComponent<LoseFree>();
}

}  // namespace

Ref<LevelProperties> LevelProperties::AddWinLoseCondition(const LevelData& level, SceneObject& parent) {
    SceneObject& object = *SceneObject::Create("LevelProperties", parent);
    const Ref<LevelProperties> properties = object.AddComponent<LevelProperties>();

    SceneObject& winObject = AddInactiveChild(object, "WinConditions");
    properties->winConditions = GetWinCondition(level, winObject);
    winObject.SetActive(true);

    SceneObject& loseObject = AddInactiveChild(object, "LoseConditions");
    properties->loseConditions = GetLoseCondition(level, loseObject);
    loseObject.SetActive(true);
    return properties;
}
