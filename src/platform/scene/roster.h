#pragma once

#include <algorithm>
#include <vector>

namespace Quorvane {

/// The running components of one class, in the order in which they were enabled, for a system that visits them all.
/// A component joins in `OnEnable` and leaves in `OnDisable`, which may both happen during a visit.
template <class T>
class Roster {
public:
    void Join(T& member) {
        if (visits_ == 0)
            std::erase(members_, nullptr);
        members_.push_back(&member);
    }

    void Leave(T& member) { std::ranges::replace(members_, &member, nullptr); }

    /// Also visits those who join meanwhile.
    template <class Visit>
    void ForEach(Visit visit) {
        const VisitCount count(visits_);
        for (size_t i = 0; i < members_.size(); ++i) {
            if (members_[i])
                visit(*members_[i]);
        }
    }

private:
    struct VisitCount {
        explicit VisitCount(int& counter) : visits(++counter) {}
        ~VisitCount() { --visits; }

        int& visits;
    };

    std::vector<T*> members_;
    int visits_ = 0;
};

} // namespace Quorvane
