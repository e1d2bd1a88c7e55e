// Start over a full archive of 5000 weeks in each draw kind: the conversion, the one reading
// pass over orbex.txt, the tables and every list of the main and winning-numbers windows.
#include "bench/qtmain.h"
#include "common/nyeroszam.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/qtdesktop.h"
#include "statistics/app/orbex.h"
#include "statistics/main/kenosta.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

namespace {

// Seven different numbers of 1 to 35, ascending, as "·nn" seven times.
QString randomHalf(std::mt19937& random) {
    std::uniform_int_distribution<int> pick(1, 35);
    std::set<int> numbers;
    while (numbers.size() < 7) {
        numbers.insert(pick(random));
    }
    QString half;
    for (int n : numbers) {
        half += QStringLiteral(" %1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return half;
}

// A program folder holding orbex.old with 5000 weeks, made once for every run.
struct Archive {
    QTemporaryDir dir;
    Archive() {
        std::mt19937 random(20100101);
        platform::TextWriter writer(dir.filePath(QStringLiteral("orbex.old")));
        for (int week = 1; week <= 5000; ++week) {
            writer.writeQuoted(QStringLiteral("%1").arg(week, 4, 10, QLatin1Char('0')) +
                               randomHalf(random) + randomHalf(random));
        }
        writer.commit();
    }
};

Archive& archive() {
    static Archive instance;
    return instance;
}

void BM_Start(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    platform::QtDesktop desktop;
    const platform::UserFolder folder(archive().dir.path());
    int draws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<orbex::Orbex>(folder, desktop);
        orbex::kenosta& window = app->form<orbex::kenosta>();
        window.Option1[kind].setValue(true);
        state.ResumeTiming();

        window.statstart_Click();

        state.PauseTiming();
        draws = app->huzasdb;
        if (window.statkesz != 1 || window.List5.count() != draws ||
            app->form<common::nyeroszam>().List5.count() != draws) {
            state.SkipWithError("Start did not fill the lists");
        }
        app.reset();
        state.ResumeTiming();
    }
    state.counters["draws"] = draws;
}
BENCHMARK(BM_Start)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithWidgets(argc, argv);
}
