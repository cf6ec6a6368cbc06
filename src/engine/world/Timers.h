#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/Component.h"

/// What the world has put off until later: delayed calls and deferred destruction.
class Timers {
public:
    void AddCall(Component& owner, float delay, std::optional<float> period, Callback callback, std::string_view name);
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    void DestroyLater(SceneObject& object, float delay);
    void RemoveLater(Component& component);
    /// Also what the destruction hooks themselves ask for.
    void RunDueDestructions();

private:
    struct Call {
        bool Matches(const Component& component, std::string_view wanted) const;

        Ref<Component> owner;  // emptied to cancel
        double deadline;
        std::int64_t madeInFrame;
        std::optional<float> period;
        Callback callback;
        std::string name;
    };
    struct Destruction {
        Ref<SceneObject> object;
        Ref<Component> component;
        double deadline;
    };

    std::vector<std::shared_ptr<Call>> calls;
    std::vector<Destruction> destructions;
};
