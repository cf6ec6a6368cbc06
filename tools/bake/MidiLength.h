#pragma once

#include <string_view>

/// The length of a MIDI file made by abc2midi, which ends each track a few ticks after its last note or rest.
double MidiSeconds(std::string_view midi);
