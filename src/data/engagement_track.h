#pragma once

#include <string>
#include <vector>

/// Counts this run's play in one view, and reports each threshold that it passes.
class EngagementTrack {
public:
    EngagementTrack() = default;
    EngagementTrack(std::string viewName, std::vector<int> minutes)
        : name(std::move(viewName)), engagementTimes(std::move(minutes)) {}

    /// Reports at most one threshold.
    void IncreaseTime(float seconds);

private:
    std::string name;
    std::vector<int> engagementTimes;  ///< Minutes that are still to be reported, ascending.
    double timePlay = 0;               ///< Seconds. A float would drift as frames are added to hours.
};
