#pragma once

#include <chrono>

#include "engine/gui/ImmediateGui.h"

namespace Quarvel::ContentManager {

/// A developer overlay listing the bundles in progress and those that failed; it shows for the first 15 seconds, and
/// afterwards only while some bundle has failed.
class UIAssetBundleDebug : public GuiComponent {
public:
    static constexpr std::chrono::seconds fadeTimeSpan{15};

    /// Builds the header and the body from the content manager's bundle records; answers whether they are drawn.
    static bool Compose();

    void OnGUI() override;

private:
    static inline std::string _headerLabel;
    static inline std::vector<std::string> _itemLabelList;
    static inline std::vector<std::string> _bodyLabelList;
    static double ProcessingSeconds();
};

}  // namespace Quarvel::ContentManager
