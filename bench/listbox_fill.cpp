// Filling list boxes with the long lists of the programs: the draw list (one item a draw,
// added one by one) and the sorted key list of up to 30001 lines (one bulk fill).
#include "controls/listbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The generator starts from a fixed seed, so each run fills the list with the same lines. They
// come out unsorted, and a number may occur twice in one line.
QStringList keyLines(int count) {
    QStringList lines;
    lines.reserve(count);
    quint32 x = 12345;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int j = 0; j < 7; ++j) {
            // The product overflows on purpose: quint32 arithmetic wraps modulo 2^32, which is
            // well defined because the type is unsigned.
            x = x * 1103515245u + 12345u;
            // The upper 16 bits are used because the low bits of such a generator repeat after
            // short periods. The remainder 0 to 34 becomes 1 to 35, and padding to two digits
            // makes text order agree with number order.
            line += QString::number(1 + (x >> 16) % 35).rightJustified(2, '0') + ' ';
        }
        lines << line;
    }
    return lines;
}

void SortedBulkFill(benchmark::State& state) {
    const QStringList lines = keyLines(static_cast<int>(state.range(0)));
    controls::ListBox list;
    list.setSorted(true);
    list.resize(300, 400);
    list.show();
    for (auto _ : state) {
        list.setItems(lines);
        // Events are handled inside the timed loop, so repainting that the fill has queued counts
        // towards its time.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SortedBulkFill)->Arg(10000)->Arg(30001)->Unit(benchmark::kMillisecond);

void AddOneByOne(benchmark::State& state) {
    const QStringList lines = keyLines(static_cast<int>(state.range(0)));
    controls::ListBox list;
    list.resize(300, 400);
    list.show();
    for (auto _ : state) {
        // Emptying the list is part of each timed pass; without it the items of earlier passes
        // would pile up.
        list.clear();
        for (const QString& line : lines) {
            list.addItem(line);
        }
        // With 10000 lines this asks for index 9990 at the top, which brings the end of the list
        // into view.
        list.setTopIndex(list.count() - 10);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(AddOneByOne)->Arg(10000)->Unit(benchmark::kMillisecond);

void SortedAddOneByOne(benchmark::State& state) {
    const QStringList lines = keyLines(static_cast<int>(state.range(0)));
    controls::ListBox list;
    list.setSorted(true);
    list.resize(300, 400);
    list.show();
    for (auto _ : state) {
        list.clear();
        for (const QString& line : lines) {
            list.addItem(line);
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SortedAddOneByOne)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
