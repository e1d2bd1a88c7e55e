// An optimiser run through the main window: the 30001-line key of 20 numbers, E 7 and
// "2 hiba", loaded and run by the window's own handlers, list box and progress bar included.
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <random>

namespace {

// Each line takes the first length entries of a shuffled 1 to s and sorts just those, so its
// numbers are distinct and ascending. length must not exceed s, or the sort would run past the
// vector.
QStringList randomKey(unsigned seed, int s, int length, int lines) {
    std::mt19937 rng(seed);
    QStringList key;
    std::vector<int> all(static_cast<std::size_t>(s));
    for (int i = 0; i < lines; ++i) {
        for (int v = 0; v < s; ++v) {
            all[static_cast<std::size_t>(v)] = v + 1;
        }
        std::shuffle(all.begin(), all.end(), rng);
        std::sort(all.begin(), all.begin() + length);
        QString text;
        for (int j = 0; j < length; ++j) {
            // Two digits and a blank for each number, the last one included: 7 becomes "07 ", and
            // seven numbers give 21 characters.
            text += QStringLiteral("%1 ").arg(all[static_cast<std::size_t>(j)], 2, 10,
                                              QLatin1Char('0'));
        }
        key.append(text);
    }
    return key;
}

void windowRun(benchmark::State& state, int s, int length, int e, int t) {
    testsupport::TempProgramFolder temp;
    temp.writeLines("key.txt", randomKey(4, s, length, 30001));
    int left = 0;
    for (auto _ : state) {
        // A run shortens the list, so each iteration builds a new window and loads the key again,
        // outside the timed part.
        state.PauseTiming();
        testsupport::ScriptedDesktop desktop;
        tomvik::Tomvik app(temp.folder(), desktop);
        tomvik::hibasak& w = app.main();
        desktop.answerOpen(temp.path("key.txt"));
        w.Command3D23_Click();
        // The option for t misses sits at index t - 1, the one for none at index 4: t = 2 picks
        // index 1.
        w.Option3D1[t == 0 ? 4 : t - 1].setValue(true);
        state.ResumeTiming();
        // Just 7 and 8 press a button; with another e the timed part runs nothing and left is the
        // count after loading.
        switch (e) {
            case 7:
                w.Command3D7_Click();
                break;
            case 8:
                w.Command3D8_Click();
                break;
            default:
                break;
        }
        left = w.List1.count();
    }
    state.counters["left"] = left;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("window/20 numbers E7 2 hiba 30001 lines",
                                 [](benchmark::State& s) { windowRun(s, 20, 7, 7, 2); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("window/24 numbers E8 1 hiba 30001 lines",
                                 [](benchmark::State& s) { windowRun(s, 24, 8, 8, 1); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
