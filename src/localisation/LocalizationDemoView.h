#pragma once

#include "engine/Engine.h"

class Label;

/// Shows what the device reports and which culture that resolves to; the scene "LocalizationDemo" holds one.
class LocalizationDemoView : public Component {
public:
    static void Describe(TypeBuilder<LocalizationDemoView>& type);

    /// Loads the binary test file unless texts are loaded already, and logs every entry.
    void TestLoadFile();

    void OnWake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> nativeLanguageString;
    Ref<Label> nativeCountryString;
    Ref<Label> deviceLocaleLanguageCode;
    Ref<Label> deviceLocaleCountryCode;
    Ref<Label> deviceCultureName;
    Ref<Label> resolvedCultureName;
};
