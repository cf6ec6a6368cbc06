#pragma once

#include "localisation/labels/LocalizedTextBase.h"

namespace Quarvel::Localization {

/// `LocalizedTextBase` for the label beside it.
class LocalizedText : public LocalizedTextBase {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

}  // namespace Quarvel::Localization

using Quarvel::Localization::LocalizedText;
