/*
 * Gathers the lights once at wake into LightList, then logs them as one text, in which IsActive is
 * each light's IsEnabled(); later lights are not added.
 */
#include "devtools/tools/LightChecker.h"

#include "engine/Engine.h"
#include "engine/render/Light.h"

REGISTER_TYPE(LightChecker, Component);

void LightChecker::OnWake() {
    LightList = GetComponentsInChildren<Light>();
    Log::Info("DEBUG DEV: LightChecker...");
    std::string text;
    for (const Ref<Light>& light : LightList)
        text +=
            fmt::format("Found '{0}': IsActive={1}\n", light->Object().Name(), light->IsEnabled() ? "True" : "False");
    Log::Info("{}", text);
}
