/*
 * Fills the labels of the screen for unusable data as it wakes, and asks the world to quit when
 * Quit is called. The list in `problems` is read once, in OnWake, so it has to be set before the
 * scene is loaded, as DataCheck does.
 */
#include "app/DataMissingScreen.h"

#include <fmt/ranges.h>

#include "app/DataCheck.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/world/World.h"

REGISTER_TYPE(DataMissingScreen, Component);

void DataMissingScreen::Describe(TypeBuilder<DataMissingScreen>& type) {
    type.Field("titleText", &DataMissingScreen::titleText);
    type.Field("messageText", &DataMissingScreen::messageText);
    type.Field("detailText", &DataMissingScreen::detailText);
    type.Field("quitText", &DataMissingScreen::quitText);
    type.Method("Quit", &DataMissingScreen::Quit);
}

// The texts come with the game, since its text files may be what is missing.
void DataMissingScreen::OnWake() {
    titleText->SetText(DataCheck::Text("MENU_DATA_MISSING_TITLE"));
    messageText->SetText(DataCheck::Text("MENU_DATA_MISSING_BODY"));
    // Two problems become two lines in the one label; an empty list leaves it blank.
    detailText->SetText(fmt::format("{}", fmt::join(problems, "\n")));
    quitText->SetText(DataCheck::Text("MENU_DATA_MISSING_QUIT"));
}

void DataMissingScreen::Quit() { World::RequestQuit(); }
