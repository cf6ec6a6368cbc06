#include "localisation/labels/LocalizedText.h"

#include "engine/widgets/Label.h"

namespace Quarvel::Localization {

REGISTER_TYPE(LocalizedText, LocalizedTextBase);

std::string LocalizedText::Text() const { return GetComponent<Label>()->Text(); }

void LocalizedText::SetText(const std::string& text) { GetComponent<Label>()->SetText(text); }

}  // namespace Quarvel::Localization
