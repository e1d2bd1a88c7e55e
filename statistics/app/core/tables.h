#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace orbex {

// A program-wide table with the indexes First to Last inclusive. Every index computed from a
// file or from the user's input goes through the checked accessors: a read outside the table
// gives the element type's zero, a write outside it is skipped and reported to the caller.
template <class T, int First, int Last>
class Table {
  public:
    static constexpr int first = First;
    static constexpr int last = Last;

    static constexpr bool inRange(long long index) { return index >= First && index <= Last; }

    T get(long long index) const { return inRange(index) ? data_[slot(index)] : T{}; }
    bool set(long long index, const T& value) {
        if (!inRange(index)) {
            return false;
        }
        data_[slot(index)] = value;
        return true;
    }
    bool add(long long index, const T& delta) {
        if (!inRange(index)) {
            return false;
        }
        data_[slot(index)] += delta;
        return true;
    }
    T operator[](long long index) const { return get(index); }

    void fill(const T& value) { data_.fill(value); }
    void clear() { data_.fill(T{}); }

  private:
    static constexpr std::size_t slot(long long index) {
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, static_cast<std::size_t>(Last - First + 1)> data_{};
};

// A chart series indexed by draw serial, with room for every serial a working file can have.
using ChartSeries = Table<int, 0, 10000>;

// Orbex's program-wide tables, under the names every window uses. Start fills the draw and pair
// tables once per run; the chart hand-off is written by whoever opens the chart.
struct ProgramTables {
    // Single draws in orbex.txt, equal to its last serial.
    int huzasdb = 0;
    // Items of the main window's list of draws after Start.
    int listadb = 0;
    // Element a * 100 + b (a < b): how many single draws hold both a and b.
    Table<int, 0, 9000> pardb;
    // Element a * 100 + b: the serial text of the last single draw holding both.
    Table<QString, 0, 9000> parutolso;
    // The chart hand-off: the opener's own series and point count, set just before the chart
    // window opens (Orbex::showDiagramm), so a chart shows only the series of its opener.
    int grafdb = 0;
    ChartSeries grafsor;
    // 1 once the main window's frequency table has been built; it is built once per run.
    int gorbekesz = 0;
    // Lists saved in this run; the number in the next list file's name.
    int listaszam = 0;
    // Element n: how often number n occurs in orbex.txt (Start's own).
    Table<int, 0, 35> gyakorisag;
    // The numbers of the orbex.txt line Start is reading, elements 1 to 7 (Start's own).
    Table<int, 0, 20> huzasszamok;

    // The triplet windows' own: the result of the last kombin and the triplet text of the last
    // triadkeres.
    qint32 kombinertek = 0;
    QString triadszoveg;
    // The numbers handed over by the number picker, slots 1 to 10 (0: empty); slot 0 unused.
    Table<int, 0, 10> valasztott;
    // Which list of the triplet window the never-drawn grid counts over: 3 or 5.
    int notriadlista = 0;

    // The pair window's own: element c, how many pairs were drawn exactly c times (room for
    // every count a working file can give), and whether the window has counted it this run.
    Table<int, 0, 10000> pargyak;
    int parkesz = 0;
};

}  // namespace orbex
