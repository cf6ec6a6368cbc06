#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/io/TempFolder.h"
#include "engine/world/World.h"

/// A test with a fresh world, stepped at the game's 30 frames a second. An error that it does not take fails it.
class WorldTest : public testing::Test, public Tracked {
protected:
    static constexpr float frameSeconds = 1.0f / 30;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins another, as restarting the game would.
    virtual void Restart(std::uint64_t seed = 1);
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds, and answers whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 120);

    static void AddTemplate(std::string_view name, std::string json);
    static void AddScene(std::string_view name, std::string json);
    /// Asks for the scene and runs the frame that loads it.
    void LoadScene(std::string_view name, SceneMode mode = SceneMode::Single);
    /// A new root object with one component.
    template <class T>
    static Ref<T> Spawn(std::string name = "Object") {
        return SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    /// The lines logged since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    /// The player's folder, which outlasts a restart.
    TempFolder persistentFolder;
    std::optional<World> world;

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
