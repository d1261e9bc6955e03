#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

class Driver;
struct URoomActivity;

/// When a played game reached what it reached: each thing first seen, with the game time played until then.
class PaceLog {
public:
    struct Moment {
        double playedSeconds = 0;
        double daysSinceStart = 0;
        std::string what;
    };

    /// Compares the save and the open windows with what was seen before, and notes what is new.
    void Look(const Driver& driver);

    /// Notes a moment once, by its text.
    void Note(const Driver& driver, std::string_view what);

    const std::vector<Moment>& Moments() const { return moments_; }

    /// The table of moments, one a line: played time, days since the first start, what.
    std::string Report() const;
    static std::string Line(const Moment& moment);

    /// Print each moment when it is noted.
    bool printAsNoted = false;

private:
    /// Notes a deed the first time that the count of it rises above what it was at the last look.
    void Counted(const Driver& driver, std::string_view what, int count);
    /// Notes the first play and the first prize of each of an activity hall's activities.
    void NoteEachActivity(const Driver& driver, std::string_view hallName,
                          const std::vector<std::shared_ptr<URoomActivity>>& activities);

    std::map<std::string, int, std::less<>> counts_;
    std::set<std::string, std::less<>> seen_;
    std::vector<Moment> moments_;
    double startedAt_ = -1;
};

} // namespace Quorvane
