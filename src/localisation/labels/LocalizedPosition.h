#pragma once

#include "engine/Engine.h"
#include "localisation/culture/SystemLanguage.h"

/// Puts its object where the device's language needs it.
class LocalizedPosition : public Component {
public:
    template <class Language>
    struct PositionFor {
        static void Describe(TypeBuilder<PositionFor>& type) {
            type.Field("lang", &PositionFor::lang).Field("localPos", &PositionFor::localPos);
        }

        Language lang{};
        Vec3 localPos{0};
    };
    /// Only an entry with an empty language counts.
    using LangPos = PositionFor<std::string>;
    using DeviceLangPos = PositionFor<SystemLanguage>;

    static void Describe(TypeBuilder<LocalizedPosition>& type);

    void OnWake() override;

private:
    Vec3 defaultPosition{0};
    std::vector<LangPos> customPositions;
    std::vector<DeviceLangPos> customDeviceLangPositions;
};

/// Marks a label whose font stays the same in every language.
class IgnoreFontTranslations : public Component {};
