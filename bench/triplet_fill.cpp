// The fill of the triplet store over a 5000-week archive, by the counter alone and through
// the "Triádok gen." button of the triplet window, and the full-store queries.
#include "bench/qtmain.h"
#include "platform/core/recordfile.h"
#include "statistics/app/orbex.h"
#include "statistics/triplets/core/queries.h"
#include "statistics/triplets/core/store.h"
#include "statistics/triplets/triad.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

QStringList archive(int weeks) {
    QStringList lines;
    for (int w = 1; w <= weeks; ++w) {
        QString line = QStringLiteral("%1").arg(w, 4, 10, QLatin1Char('0'));
        for (int half = 0; half < 2; ++half) {
            const int base = (w * 7 + half * 13) % 28;
            for (int i = 0; i < 7; ++i) {
                line += QStringLiteral(" %1").arg(base + i + 1, 2, 10, QLatin1Char('0'));
            }
        }
        lines.append(line);
    }
    return lines;
}

// One fill over 5000 weeks from an empty store by the given counter.
template <typename Fill>
void fillStore5000Weeks(benchmark::State& state, Fill fill) {
    testsupport::TempProgramFolder temp;
    const QStringList lines = archive(5000);
    for (auto _ : state) {
        state.PauseTiming();
        orbex::regenerateTripletStore(temp.folder());
        state.ResumeTiming();
        fill(state, temp.folder(), lines);
    }
}

// Reading, counting in memory and writing back the store and het.txt.
void BM_FillStore5000Weeks(benchmark::State& state) {
    fillStore5000Weeks(state, [](benchmark::State& s, const auto& folder, const auto& lines) {
        if (orbex::fillTripletStore(folder, lines, 0).outcome != orbex::FillOutcome::Counted) {
            s.SkipWithError("the fill did not count");
        }
    });
}
BENCHMARK(BM_FillStore5000Weeks)->Unit(benchmark::kMillisecond);

// The reference: every triplet of every draw read and written in the store itself.
void BM_FillStore5000WeeksRecordByRecord(benchmark::State& state) {
    fillStore5000Weeks(state, [](benchmark::State&, const auto& folder, const auto& lines) {
        platform::RecordFile store(orbex::tripletStorePath(folder), orbex::tripletRecordLength);
        benchmark::DoNotOptimize(orbex::countArchiveLinesRecordByRecord(store, lines, 0));
    });
}
BENCHMARK(BM_FillStore5000WeeksRecordByRecord)->Unit(benchmark::kMillisecond);

// "Triádok gen." as the user presses it, the window shown: reading orbex.arh, the fill, the
// progress label and the store and het.txt written. Goal: under 100 ms.
void BM_TriadokGen5000Weeks(benchmark::State& state) {
    testsupport::TempProgramFolder temp;
    temp.writeLines(QStringLiteral("orbex.arh"), archive(5000), true);
    testsupport::ScriptedDesktop desktop;
    orbex::Orbex::Options options;
    options.lockDir = temp.path(QStringLiteral("lock"));
    orbex::Orbex app(temp.folder(), desktop, options);
    orbex::triad& window = app.form<orbex::triad>();
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        orbex::regenerateTripletStore(temp.folder());
        desktop.answerMessage(platform::MsgResult::Ok);
        desktop.clearCalls();
        state.ResumeTiming();
        window.Command3D3_Click();
        state.PauseTiming();
        if (desktop.messageTexts().size() != 1 || !temp.readFile("het.txt").startsWith("5000")) {
            state.SkipWithError("the fill did not count every week");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TriadokGen5000Weeks)->Unit(benchmark::kMillisecond);

void BM_MostDrawn(benchmark::State& state) {
    testsupport::TempProgramFolder temp;
    orbex::regenerateTripletStore(temp.folder());
    for (auto _ : state) {
        const auto store = orbex::openTripletStoreForReading(temp.folder());
        benchmark::DoNotOptimize(orbex::mostDrawn(*store, 0));
    }
}
BENCHMARK(BM_MostDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithWidgets(argc, argv);
}
