#pragma once

#include "features/kit/FeatureGoal.h"

namespace FollowTheString {

class StringSegment;
struct ResourceInfo;

/// The goal of collecting the gifts that a string hides; it also walks the string and hides the gifts along it.
class WinDestroyTilesString : public FeatureGoal {
public:
    static void Describe(TypeBuilder<WinDestroyTilesString>& type);

    static Ref<WinDestroyTilesString> Instance() { return instance; }

    void RegisterFirstStartSegment(StringSegment& segment);
    Routine AssignGiftsToSegments();
    void DefaultGiftAssignement();
    void CustomGiftAssignment();

    /// The model of a segment that enters at one side and leaves at the other; `None` for a pair with none.
    const ResourceInfo* FindResource(const std::string& key) const;

    int numberOfGifts = 3;
    /// One entry a gift: the numbers, from 1 at the start of the string, of the segments that may hide it.
    std::vector<std::string> customGiftSpawnPoints;

    const std::vector<Ref<StringSegment>>& StringSegments() const { return stringSegments; }
    Ref<StringSegment> StartSegment() const { return startSegment; }

protected:
    void OnWake() override;
    void OnDestroy() override;
    Labels GetLabels() const override;

private:
    static inline Ref<WinDestroyTilesString> instance;

    std::map<std::string, ResourceInfo, std::less<>> resourceMap;
    Ref<StringSegment> startSegment;
    std::vector<Ref<StringSegment>> stringSegments;
};

}  // namespace FollowTheString
