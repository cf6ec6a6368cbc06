#pragma once

/// Reports how far a new player gets: at some of the first levels, a moment of the level has steps of its own.
namespace Funnel {

enum class Moment { PreviewShown, PlayPressed, IntroShown, SummaryShown, SummaryLeft, UnlockShown, UnlockLeft };

void Report(Moment moment);

}  // namespace Funnel
