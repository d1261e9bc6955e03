#include <benchmark/benchmark.h>

#include "drawing.h"
#include "drive/driver.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/visitors/visitor_ctrl.h"
#include "hall/visitors/vistor_producer_ctrl.h"
#include "platform/core/random.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"

namespace Quorvane {
namespace {

constexpr int kBusiestCrowd = 100;
constexpr int kCoinsAtTable = 12;
constexpr int kSettlingFrames = 1800;
constexpr int kLogicFrames = 3600;
constexpr int kDrawnFrames = 300;

/// The real game with every room open, every bot at work, a steady crowd and every table's coins lying.
class BusiestHall {
public:
    explicit BusiestHall(int visitors) : visitors_(visitors) {
        Log::SetPrintedLevel(LogLevel::Error);
        driver.Run("boot\n furnish 8 3\n put CurrentExhibition.SweepBotNum 6\n hall");
        for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
            table->vistorProducerCtrl->SetEnabled(false);
            if (table->IsOnShow())
                tables_.push_back(table);
        }
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            TopUp();
            driver.Frames(1);
        }
    }

    /// Makes up for those who have left and for what the bots have swept.
    void TopUp() {
        if (Guest::TotalVisit() < visitors_) {
            const int street = Random::Pick(tables_)->Street();
            VisitorCtrl::SendIn(*NewGuestFigure(ExhibitionCtrl::Instance().RandomStreetPoint(street)->Position()),
                                street);
        }
        for (const Ref<ExhibitionTableCtrl>& table : tables_) {
            // Only an empty floor is strewn again, or a bot would be fed in every frame.
            if (table->awardGoldTrans->ChildCount() == 0)
                driver.Run(fmt::format("coins {} {}", table->pTable->id, kCoinsAtTable));
        }
    }

private:
    TempFolder data_;
    int visitors_;
    std::vector<Ref<ExhibitionTableCtrl>> tables_;

public:
    Driver driver{{.host = {.persistentFolder = data_.Path()}}};
};

/// The argument is the number of visitors.
void HallLogic(benchmark::State& state) {
    BusiestHall hall(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        hall.TopUp();
        state.SetIterationTime(frames.emplace_back(SecondsOf([&] { hall.driver.Frames(1); })));
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
}
BENCHMARK(HallLogic)
    ->Arg(kBusiestCrowd / 4)
    ->Arg(kBusiestCrowd)
    ->Arg(kBusiestCrowd * 4)
    ->Iterations(kLogicFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// With the hall's window on top. The argument is 1 for the view zoomed right out.
void HallDrawing(benchmark::State& state) {
    OffscreenContext context(kBenchWindowWidth, kBenchWindowHeight);
    Renderer renderer;
    BusiestHall hall(kBusiestCrowd);
    // The tiger hall's poster greets a player who has opened it, and would hide most of the hall.
    hall.driver.Run("tap-if-shown TigerPosterWnd/m_ItemRoot/m_CloseBtn\n wait 1");
    hall.driver.Run(state.range(0) ? "repeat 4 pinch 0.5\n wait 1\n look 0 -4" : "look 0 -6");
    MeasureDrawing(state, renderer, [&] {
        hall.TopUp();
        hall.driver.Frames(1);
    });
}
BENCHMARK(HallDrawing)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kDrawnFrames)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
