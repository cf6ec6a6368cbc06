#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The places of the game that a roamer can reach, and how often it came into each; a visit is counted as it begins.
class RoamPlaces {
public:
    /// Looks where the game is now.
    void Look();

    /// By place, the visits to it; a place never reached is there with 0.
    const std::map<std::string, int>& Visits() const { return visits; }

private:
    void Mark(const std::string& place, bool isThere);

    std::map<std::string, int> visits;
    std::map<std::string, bool> wasThere;
    std::int64_t lastSpending = -1;
    int lastLevel = 0;
    std::string lastLayout;
};
