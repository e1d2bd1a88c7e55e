// Druvan's heavy work: "Kezdés" over a 30001-line key and 5000 weeks, and List3 taking the
// millions of entries such a run qualifies.
#include "evaluation/core/rangeeval.h"
#include "evaluation/entrylist.h"
#include "tests/support/core/randomdraws.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <random>

namespace {

const QStringList& archiveWeeks() {
    static const QStringList weeks = [] {
        std::mt19937 rng(7);
        QStringList lines;
        for (int w = 1; w <= 5000; ++w) {
            lines.append(testsupport::randomWeek(rng, w));
        }
        return lines;
    }();
    return weeks;
}

const QByteArray& keyFile() {
    static const QByteArray bytes = [] {
        std::mt19937 rng(11);
        QByteArray out;
        for (int i = 0; i < 30001; ++i) {
            for (int n : testsupport::distinctNumbers(rng, 7)) {
                out += QByteArray::number(n).rightJustified(2, '0') + ' ';
            }
            out += "\r\n";
        }
        return out;
    }();
    return bytes;
}

druvan::RangeInput fullRange(int weeks) {
    druvan::RangeInput input;
    input.weekLines = archiveWeeks().mid(0, weeks);
    input.firstWeek = 1;
    input.minimum = 4;
    return input;
}

void BM_EvaluateRange(benchmark::State& state) {
    const druvan::RangeInput input = fullRange(5000);
    std::size_t entries = 0;
    for (auto _ : state) {
        druvan::RangeRun run = druvan::evaluateRange(keyFile(), input);
        entries = run.entries.size();
        benchmark::DoNotOptimize(run.tally);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_EvaluateRange)->Unit(benchmark::kMillisecond);

// The straightforward evaluation over 50 weeks, for comparison (it grows with the weeks).
void BM_EvaluateRangeReference50Weeks(benchmark::State& state) {
    const druvan::RangeInput input = fullRange(50);
    for (auto _ : state) {
        druvan::RangeRun run = druvan::evaluateRangeReference(keyFile(), input);
        benchmark::DoNotOptimize(run.tally);
    }
}
BENCHMARK(BM_EvaluateRangeReference50Weeks)->Unit(benchmark::kMillisecond);

// List3 taking a run's entries: one model reset, then the view drawing its visible rows.
void BM_FillList3(benchmark::State& state) {
    const druvan::RangeRun run = druvan::evaluateRange(keyFile(), fullRange(5000));
    druvan::EntryList list;
    list.resize(160, 300);
    list.show();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<druvan::Entry> entries = run.entries;
        state.ResumeTiming();
        list.setEntries(std::move(entries));
        list.setTopIndex(list.count());
        QImage image = list.grab().toImage();
        benchmark::DoNotOptimize(image);
    }
    state.counters["rows"] = static_cast<double>(list.count());
}
BENCHMARK(BM_FillList3)->Unit(benchmark::kMillisecond);

// What "Kezdés" costs over the whole range: the evaluation, then List3 taking its entries and
// drawing its last rows. The goal is under 150 ms.
void BM_EvaluateAndFillList3(benchmark::State& state) {
    const druvan::RangeInput input = fullRange(5000);
    druvan::EntryList list;
    list.resize(160, 300);
    list.show();
    for (auto _ : state) {
        druvan::RangeRun run = druvan::evaluateRange(keyFile(), input);
        list.setEntries(std::move(run.entries));
        list.setTopIndex(list.count());
        QImage image = list.grab().toImage();
        benchmark::DoNotOptimize(image);
    }
    state.counters["rows"] = static_cast<double>(list.count());
}
BENCHMARK(BM_EvaluateAndFillList3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
