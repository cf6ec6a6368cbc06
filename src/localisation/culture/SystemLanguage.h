#pragma once

#include "engine/base/NamedEnum.h"
#include "localisation/culture/CultureCodes.h"

// clang-format off
/// The languages that a device can be set to.
NAMED_ENUM(SystemLanguage,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified, ChineseTraditional,
    Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian,
    Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Hungarian, Unknown);
// clang-format on

namespace Quarvel::Localization::Culture::SystemLanguageUtils {

/// English for a language that has no code.
LanguageCode FromSystemLanguage(SystemLanguage language);
SystemLanguage FromLanguageCode(LanguageCode code);

}  // namespace Quarvel::Localization::Culture::SystemLanguageUtils
