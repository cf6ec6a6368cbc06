#pragma once

#include <string>
#include <string_view>

#include "bake/Waveform.h"

/// A tune as the synthesiser played it.
struct Performance {
    /// In stereo, with the last notes ringing out.
    Waveform sound;
    /// The length that the notation gives it, closing rests included.
    double writtenSeconds = 0;
};

/// Plays a tune in ABC notation. Throws when the notation has an error.
Performance PlayTune(std::string_view abc);

/// Plays a few ABC notes (eighths, in C major) on a named instrument, at a tempo in quarter notes a minute.
Performance PlayNotes(std::string_view notes, std::string_view instrument, int tempo);

/// Runs a chain of sox effects that starts with `synth`, in mono.
Waveform RunRecipe(const std::string& effects);
