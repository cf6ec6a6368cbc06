#pragma once

#include "app/title/SplashChild.h"

/// Shows the splash images one after another. The title does not wait for it, but has a delay of its own.
class SplashManager : public Component {
public:
    static void Describe(TypeBuilder<SplashManager>& type);

    void ShowNext();
    void Finish();

private:
    void OnStart() override;
    Routine ShowSplash();

    std::vector<Ref<SplashChild>> splashList;

    std::size_t index = 0;
    bool finishedSplash = false;
};
