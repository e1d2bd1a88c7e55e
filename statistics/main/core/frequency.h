#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orbex {

// The frequency table: for each frequency from the smallest one up, the numbers drawn that many
// times. Row 0 and column 0 are the headings. At least 23 rows and 91 columns; it grows so that
// every number has its cell: up to 36 rows (35 numbers of one frequency) and to the span of the
// frequencies plus 2 columns.
struct FrequencyTable {
    static constexpr int minRows = 23;
    static constexpr int minCols = 91;
    static constexpr int maxRows = 36;
    int rows = minRows;
    int cols = minCols;
    // cells[row][col]; "" for an empty cell.
    std::vector<QStringList> cells;
    QString cell(int row, int col) const;
};

// Built from the items of Start's frequency list (formaz(frequency, "@@@@"), 2 blanks, the number
// in two digits; ordered from the least drawn up).
FrequencyTable frequencyTable(const QStringList& list2);

// The repetitions from one draw to the next over the records of orbex.txt.
struct Repetitions {
    QStringList List12;
    // Element k: the draws that repeat exactly k numbers of the draw before.
    std::array<int, 8> azonosdb{};
};
Repetitions repetitions(const QStringList& records);

// The evenness of every number: the sum of the squares of its gaps, the open gap included.
struct Evenness {
    QStringList List9;              // in number order
    QStringList List10;             // by the sum (as text), ties in number order
    std::array<double, 36> sums{};  // elements 1 to 35
};
Evenness evenness(const QStringList& records);

}  // namespace orbex
