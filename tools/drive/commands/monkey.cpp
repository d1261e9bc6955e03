#include "drive/command.h"
#include "drive/targets.h"
#include "platform/host/settings.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Quorvane {
namespace {

/// Does what no player would, in no order. It draws from a generator of its own, so the game's dice are undisturbed.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

    void Act() {
        static constexpr struct {
            int weight;
            void (Monkey::*deed)();
        } kDeeds[] = {
            {400, &Monkey::TapWidget}, {250, &Monkey::TapAnywhere}, {180, &Monkey::Drag},
            {20, &Monkey::Pinch},      {140, &Monkey::Idle},        {8, &Monkey::GoAway},
            {2, &Monkey::Restart},     {1, &Monkey::ToMidnight},    {1, &Monkey::SpoilVideos},
        };
        if (driver_.GetGame().HasQuit())
            Restart();
        static constexpr int kTotal = [] {
            int total = 0;
            for (const auto& deed : kDeeds)
                total += deed.weight;
            return total;
        }();
        int draw = dice_.Range(0, kTotal);
        for (const auto& [weight, deed] : kDeeds) {
            draw -= weight;
            if (draw < 0)
                return (this->*deed)();
        }
    }

private:
    Vec2 AnyPoint() { return Vec2{dice_.Value(), dice_.Value()} * Screen::Size(); }

    /// Seconds, minutes or days; now and then the clock is set back.
    double AnyAbsence() { return std::pow(10.0, dice_.Range(0.0f, 5.4f)) * (dice_.Range(0, 10) == 0 ? -1 : 1); }

    void TapWidget() {
        const std::vector<Ref<Node>> widgets = TappableWidgets();
        if (widgets.empty())
            return TapAnywhere();
        const Vec2 point = ScreenPointOf(*widgets[dice_.Range(0, static_cast<int>(widgets.size()))]);
        for (int taps = dice_.Range(0, 8) == 0 ? 2 : 1; taps > 0; --taps)
            driver_.Tap(point);
    }

    void TapAnywhere() { driver_.Tap(AnyPoint()); }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        driver_.Drag(from, to, dice_.Range(0.05f, 0.8f));
    }

    void Pinch() { Service<Input>().Pinch(dice_.Range(0.5f, 2.0f)); }
    void Idle() { driver_.Wait(dice_.Range(0.0f, 2.0f)); }
    void GoAway() { driver_.Away(AnyAbsence()); }

    void Restart() { RestartAfter(AnyAbsence()); }

    void RestartAfter(double secondsAway) {
        driver_.Close(secondsAway);
        RunCommand(driver_, "hall guided");
    }

    /// Leaves until just before the next midnight, in the background or closed, and plays on across it.
    void ToMidnight() {
        const DateTime now = DateTime::Now();
        const double left = (now.Date().AddDays(1) - now) - dice_.Range(0.5f, 4.0f);
        if (dice_.Range(0, 2) == 0)
            driver_.Away(left);
        else
            RestartAfter(left);
        driver_.Wait(dice_.Range(3.0f, 6.0f));
    }

    /// Videos from now on fail to load, end early, end in an error or play well.
    void SpoilVideos() {
        static constexpr const char* kLoads[] = {"video.load_error=0", "video.load_error=3"};
        static constexpr const char* kEndings[] = {"video.ending=complete", "video.ending=skip", "video.ending=error"};
        Keep(kLoads[dice_.Range(0, 2)]);
        Keep(kEndings[dice_.Range(0, 3)]);
    }

    /// Applies a setting now and at every later start, in place of the monkey's earlier value for that key.
    void Keep(std::string_view assignment) {
        Service<Settings>().Assign(assignment);
        const std::string_view key = assignment.substr(0, assignment.find('=') + 1);
        std::vector<std::string>& settings = driver_.Options().host.settings;
        std::erase_if(settings, [&](const std::string& kept) { return kept.starts_with(key); });
        settings.emplace_back(assignment);
    }

    Driver& driver_;
    RandomGenerator dice_;
};

} // namespace

DRIVE_COMMAND(Monkey, "monkey COUNT") {
    driver.GetGame();
    Monkey monkey(driver, *driver.Options().seed + Time::Frame());
    for (int i = 0; i < words.Number(0); ++i)
        monkey.Act();
}

} // namespace Quorvane
