#pragma once

#include "engine/world/Component.h"

/// Lets the events of a clip switch its object, or one below it, on and off.
class CustomAnimationEvents : public Component {
public:
    static void Describe(TypeBuilder<CustomAnimationEvents>& type);

    void SetActive(bool active) { Object().SetActive(active); }
    void EnableChild(const std::string& name) { SetChildActive(name, true); }
    void DisableChild(const std::string& name) { SetChildActive(name, false); }

private:
    void SetChildActive(const std::string& path, bool active) const;
};
