#include "features/objects/rainbow_flower/RainbowFlowerFlyToObjective.h"

#include <optional>

#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(RainbowFlowerFlyToObjective, Component);

namespace {

const SoundRow arrivalSound{RainbowFlowerFlyToObjective::OnRainbowFlowerTileReachedObjective,
                            PooledSound{.id = "rainbowflower_reachedobjective", .secondId = "rose_destroy"}};

}  // namespace

void RainbowFlowerFlyToObjective::Describe(TypeBuilder<RainbowFlowerFlyToObjective>& type) {
    type.Field("flyToObjectiveSpeed", &RainbowFlowerFlyToObjective::flyToObjectiveSpeed)
        .Field("minFlightDuration", &RainbowFlowerFlyToObjective::minFlightDuration)
        .Field("maxFlightDuration", &RainbowFlowerFlyToObjective::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &RainbowFlowerFlyToObjective::delayBeforeFlyToObjective)
        .Field("objectiveOffset", &RainbowFlowerFlyToObjective::objectiveOffset);
}

void RainbowFlowerFlyToObjective::OnStart() {
    const Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    objectiveLocation = (board ? board->Object().Position() : Vec3{0}) + objectiveOffset;
    StartRoutine(FlyRainbowFlowerToObjective());
}

Routine RainbowFlowerFlyToObjective::FlyRainbowFlowerToObjective() {
    std::optional<BoardHold> hold{std::in_place};
    co_await Seconds{delayBeforeFlyToObjective};
    const float distance = glm::distance(Object().LocalPosition(), objectiveOffset);
    const float seconds = Clamp(distance / flyToObjectiveSpeed, minFlightDuration, maxFlightDuration);
    Tween::On(this, seconds).Position(objectiveLocation).LocalScale(0.2f).Eased(Ease::InCirc);
    co_await Seconds{seconds};
    hold.reset();
    RaiseOnRainbowFlowerTileReachedObjective();
    Object().Destroy();
}
