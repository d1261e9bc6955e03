#include "drive/command.h"
#include "drive/targets.h"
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
            {400, &Monkey::TapWidget}, {250, &Monkey::TapAnywhere}, {180, &Monkey::Drag},  {20, &Monkey::Pinch},
            {140, &Monkey::Idle},      {8, &Monkey::GoAway},        {2, &Monkey::Restart},
        };
        if (driver_.GetGame().HasQuit())
            Restart();
        int draw = dice_.Range(0, 1000);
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

    void Restart() {
        driver_.Close(AnyAbsence());
        RunCommand(driver_, "hall guided");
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
