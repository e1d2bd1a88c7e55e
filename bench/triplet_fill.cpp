// The fill of the triplet store over a 5000-week archive, and the full-store queries.
#include "platform/recordfile.h"
#include "statistics/triplets/core/queries.h"
#include "statistics/triplets/core/store.h"
#include "tests/support/tempprogramfolder.h"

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

// One fill of the triplet store over 5000 weeks by the given counter, from an empty store.
template <typename Count>
void fillStore5000Weeks(benchmark::State& state, Count count) {
    testsupport::TempProgramFolder temp;
    const QStringList lines = archive(5000);
    for (auto _ : state) {
        state.PauseTiming();
        orbex::regenerateTripletStore(temp.folder());
        state.ResumeTiming();
        platform::RecordFile store(orbex::tripletStorePath(temp.folder()),
                                   orbex::tripletRecordLength);
        benchmark::DoNotOptimize(count(store, lines, 0));
        store.close();
    }
}

void BM_FillStore5000Weeks(benchmark::State& state) {
    fillStore5000Weeks(state, [](auto& store, const auto& lines, int week) {
        return orbex::countArchiveLines(store, lines, week);
    });
}
BENCHMARK(BM_FillStore5000Weeks)->Unit(benchmark::kMillisecond);

// The reference: every triplet of every draw read and written in the store itself.
void BM_FillStore5000WeeksRecordByRecord(benchmark::State& state) {
    fillStore5000Weeks(state, [](auto& store, const auto& lines, int week) {
        return orbex::countArchiveLinesRecordByRecord(store, lines, week);
    });
}
BENCHMARK(BM_FillStore5000WeeksRecordByRecord)->Unit(benchmark::kMillisecond);

void BM_MostDrawn(benchmark::State& state) {
    testsupport::TempProgramFolder temp;
    orbex::regenerateTripletStore(temp.folder());
    for (auto _ : state) {
        platform::RecordFile store(orbex::tripletStorePath(temp.folder()),
                                   orbex::tripletRecordLength);
        benchmark::DoNotOptimize(orbex::mostDrawn(store, 0));
    }
}
BENCHMARK(BM_MostDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
