// The game window: painting the board, the search inside the running window, and
// how quickly a Stop click and a repaint are served while the computer thinks.
// Runs offscreen from the project folder, where the piece pictures are.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AboutU.h"
#include "Boardu.h"
#include "DiscPicture.h"
#include "Forms.h"
#include "MainU.h"
#include "Opponentu.h"
#include "Random.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Shows the window and handles messages until it has been painted once: a
// window paints only once the window system has put it on screen.
void ShowAndWaitForPaint(TMainForm& form) {
    bool painted = false;
    const TNotifyEvent paint = form.OnPaint;
    form.OnPaint = [&](TObject* sender) {
        paint(sender);
        painted = true;
    };
    form.Show();
    while (!painted) Application->ProcessMessages();
    form.OnPaint = paint;
}

// The one main window, shown at the design size; the computer plays neither side.
TMainForm& Window() {
    static TMainForm* form = [] {
        auto* f = new TMainForm(Application);
        f->Player1Box->SetChecked(false);
        f->Player2Box->SetChecked(false);
        ShowAndWaitForPaint(*f);
        return f;
    }();
    return *form;
}

void Resize(TMainForm& form, int width, int height) {
    form.SetClientWidth(width);
    form.SetClientHeight(height);
}

// A repaint with Legal Moves on and nothing selected: 64 x 64 legality tests.
void BM_PaintStartPosition(benchmark::State& state) {
    TMainForm& form = Window();
    Resize(form, int(state.range(0)), int(state.range(1)));
    form.NewButtonClick(&form);
    int paints = 0;
    const TNotifyEvent paint = form.OnPaint;
    form.OnPaint = [&](TObject* sender) {
        paint(sender);
        ++paints;
    };
    for (auto _ : state) form.Refresh();
    form.OnPaint = paint;
    if (paints == 0) state.SkipWithError("the window did not paint");
    Resize(form, 614, 475);
}
BENCHMARK(BM_PaintStartPosition)->Args({614, 475})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

struct NoProgress final : TProgressReport {
    void SetPosition(int32_t position) override { benchmark::DoNotOptimize(position); }
};
void NoPump() {}
void WindowPump() { Application->ProcessMessages(); }

// FindBestMove from the start at difficulty 6 with the window's message pump
// (arg 1) or with a pump that does nothing (arg 0).
void BM_SearchInWindow(benchmark::State& state) {
    TMainForm& form = Window();
    form.NewButtonClick(&form);
    form.DepthBar->SetPosition(6);
    BindMessagePump(state.range(0) ? WindowPump : NoPump);
    NoProgress progress;
    TSearchContext context;
    for (auto _ : state) benchmark::DoNotOptimize(FindBestMove(context, form.CurrentPosition, progress));
    BindMessagePump(WindowPump);
    form.DepthBar->SetPosition(3);
}
BENCHMARK(BM_SearchInWindow)->ArgName("pump")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The computer thinks at difficulty 9 while a 2 ms timer repeatedly asks for a
// repaint; after 80 ms (about half the search) a tick clicks Stop. Counters: the
// worst wait from a repaint request to the paint, and from the Stop click to the
// search's return.
void BM_ServedDuringSearch(benchmark::State& state) {
    TMainForm& form = Window();
    double worstPaint = 0, stopToReturn = 0;
    for (auto _ : state) {
        form.NewButtonClick(&form);
        form.DepthBar->SetPosition(9);
        form.SearchContext.StopRequested = false;

        Clock::time_point requested{}, clicked{};
        bool waiting = false;
        const TNotifyEvent paint = form.OnPaint;
        form.OnPaint = [&](TObject* sender) {
            paint(sender);
            if (waiting) worstPaint = std::max(worstPaint, Ms(Clock::now() - requested));
            waiting = false;
        };
        TTimer ticker(nullptr);
        ticker.SetInterval(2);
        const Clock::time_point start = Clock::now();
        ticker.OnTimer = [&](TObject*) {
            if (clicked == Clock::time_point{} && Clock::now() - start > std::chrono::milliseconds(80)) {
                clicked = Clock::now();
                form.StopButton->Click();
                return;
            }
            if (!waiting) {
                waiting = true;
                requested = Clock::now();
                form.Invalidate();
            }
        };
        ticker.SetEnabled(true);
        NoProgress progress;
        benchmark::DoNotOptimize(FindBestMove(form.SearchContext, form.CurrentPosition, progress));
        const Clock::time_point returned = Clock::now();
        ticker.SetEnabled(false);
        form.OnPaint = paint;
        if (clicked == Clock::time_point{}) {
            state.SkipWithError("the search ended before the Stop click");
            break;
        }
        stopToReturn = std::max(stopToReturn, Ms(returned - clicked));
    }
    form.DepthBar->SetPosition(3);
    state.counters["paint_worst_ms"] = worstPaint;
    state.counters["stop_to_return_ms"] = stopToReturn;
}
BENCHMARK(BM_ServedDuringSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

// The repaint of BM_PaintStartPosition at the design size with five 8192 x 8192
// piece pictures (files of about 500 bytes): a draw costs what lands on the
// board, not the whole picture, so a paint stays within 20 ms.
void BM_PaintLargePictures(benchmark::State& state) {
    namespace fs = std::filesystem;
    TMainForm& form = Window();
    const fs::path dir = fs::temp_directory_path() / "draughts-bench-large-pictures";
    fs::create_directories(dir / "Images");
    const TColor colours[5] = {clBlack, clWhite, RGB(40, 40, 40), RGB(230, 230, 230), RGB(20, 20, 90)};
    for (int n = 0; n < 5; ++n)
        WritePicture(dir / "Images" / (std::to_string(n) + ".bmp"), DiscPicture(8192, colours[n]));
    ReadPictures(form, dir);
    if (form.PieceBitmaps[4]->Width() != 8192) state.SkipWithError("the large pictures were not read");
    int paints = 0;
    const TNotifyEvent paint = form.OnPaint;
    form.OnPaint = [&](TObject* sender) {
        paint(sender);
        ++paints;
    };
    const Clock::time_point start = Clock::now();
    for (auto _ : state) form.Refresh();
    const double perPaint = Ms(Clock::now() - start) / double(state.iterations());
    form.OnPaint = paint;
    state.counters["paint_ms"] = perPaint;
    if (paints == 0) state.SkipWithError("the window did not paint");
    if (perPaint >= 20) state.SkipWithError("a paint took 20 ms or more");
    ReadPictures(form, DRAUGHTS_SOURCE_DIR);
    fs::remove_all(dir);
}
BENCHMARK(BM_PaintLargePictures)->Unit(benchmark::kMillisecond);

// The main window created, shown and painted once, as at start-up. Registered
// last: deleting a main window unbinds the seams that the others use.
void BM_CreateAndShow(benchmark::State& state) {
    for (auto _ : state) {
        auto* form = new TMainForm(Application);
        ShowAndWaitForPaint(*form);
        delete form;
    }
}
BENCHMARK(BM_CreateAndShow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::current_path(DRAUGHTS_SOURCE_DIR);  // Images/ is here
    BindClock([]() -> int64_t { return 1'700'000'000; });
    Application->Initialize();
    Application->SetTitle("Corvan Draughts!!");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
