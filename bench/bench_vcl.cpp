// ProcessMessages: its cost when nothing waits, and how late a timer tick or a
// repaint is handled during a long loop of calls (as in a game-tree search).

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include "Forms.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_ProcessMessagesIdle(benchmark::State& state)
{
    for (auto _ : state) Application->ProcessMessages();
}
BENCHMARK(BM_ProcessMessagesIdle);

void BM_QtProcessEventsIdle(benchmark::State& state)
{
    for (auto _ : state) QCoreApplication::processEvents();
}
BENCHMARK(BM_QtProcessEventsIdle);

// Records how long after update() its paint came.
class LatencyWidget final : public QWidget {
public:
    Clock::time_point requested{};
    bool pending = false;
    double worstMs = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Paints that no request of the loop asked for, such as the one when the widget is first
        // shown, have no start time and are left out.
        if (!pending) return;
        pending = false;
        worstMs = std::max(worstMs, Ms(Clock::now() - requested));
    }
};

// A loop of calls, each after `range(0)` steps of busy work, for 1 s: a 10 ms
// timer re-armed in its handler, and an update() every 5 ms.
void BM_DelayDuringLoop(benchmark::State& state)
{
    const int work = int(state.range(0));
    LatencyWidget widget;
    widget.resize(50, 50);
    widget.show();
    QCoreApplication::processEvents();

    double worstTimer = 0, sumTimer = 0;
    int ticks = 0;
    std::int64_t calls = 0;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    Clock::time_point due{};
    // Each tick measures its lateness against the due time set when it was armed, then arms the
    // next from the present moment, so one late tick does not add to the lateness of the next.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double late = Ms(Clock::now() - due);
        worstTimer = std::max(worstTimer, late);
        sumTimer += late;
        ++ticks;
        due = Clock::now() + std::chrono::milliseconds(10);
        timer.start(10);
    });

    Clock::duration elapsed{};
    for (auto _ : state) {
        due = Clock::now() + std::chrono::milliseconds(10);
        timer.start(10);
        const auto start = Clock::now();
        auto nextUpdate = start;
        double x = 1.0;
        while (true) {
            // DoNotOptimize keeps the compiler from dropping the multiplications; with work 0 no
            // step runs.
            for (int i = 0; i < work; ++i) benchmark::DoNotOptimize(x *= 1.0000001);
            Application->ProcessMessages();
            // Only every 1024th call reads the clock, to keep that cost out of the others; the
            // one-second limit and the 5 ms repaint interval are tested only then and can be
            // overrun.
            if ((++calls & 1023) == 0) {
                const auto now = Clock::now();
                if (now - start > std::chrono::seconds(1)) break;
                // A new request waits until the last one is painted, since overwriting its start
                // time would hide the longest waits.
                if (!widget.pending && now >= nextUpdate) {
                    widget.pending = true;
                    widget.requested = now;
                    widget.update();
                    nextUpdate = now + std::chrono::milliseconds(5);
                }
            }
        }
        elapsed += Clock::now() - start;
        timer.stop();
    }
    // The time covers the whole loop, busy work and handlers included, so only the run with 0
    // steps comes near the bare cost of a call.
    state.counters["ns_per_call"] = std::chrono::duration<double, std::nano>(elapsed).count() / double(calls);
    state.counters["timer_ticks"] = ticks;
    state.counters["timer_worst_ms"] = worstTimer;
    state.counters["timer_mean_ms"] = ticks ? sumTimer / ticks : 0;
    state.counters["paint_worst_ms"] = widget.worstMs;
}
BENCHMARK(BM_DelayDuringLoop)->Arg(0)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when its application object is created, so it is set first; the
    // final 0 keeps a value already in the environment.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
