#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The places of the game that a roamer can reach, and how often it came into each; a visit is counted as it begins.
class RoamPlaces {
public:
    /// Looks where the game is now.
    void Look();

    /// By place, the visits to it; a place never reached is there with 0.
    const std::map<std::string, int>& Visits() const { return visits; }
    /// The places that the last look found the game in; a purchase or a placement stays for a second.
    std::vector<std::string> Here() const;

private:
    void Mark(const std::string& place, bool isThere);
    void Moment(const std::string& moment, bool isNow);

    std::map<std::string, int> visits;
    std::map<std::string, bool> wasThere;
    /// Of the last look, and of the last purchase and placement.
    std::int64_t frame = 0;
    std::map<std::string, std::int64_t> momentFrames;
    std::int64_t lastSpending = -1;
    int lastLevel = 0;
    std::string lastLayout;
};
