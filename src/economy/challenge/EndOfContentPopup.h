#pragma once

#include "ui/popups/MessagePopup.h"

/// A stay-tuned message once everything is played, which may ask leave to send word of new puzzles.
class EndOfContentPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EndOfContentPopup>& type);

    void SetTexts();
    void NotifyMe();
    /// Closes without the cancel action.
    void OnBackPressed() override;
    void Close() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<LocalizationGlyphane> subTitleText;
    bool isClosed = false;
};
