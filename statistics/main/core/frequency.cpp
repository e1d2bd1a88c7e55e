/*
 * Turns draw records and the frequency list into display texts and tables: a grid of numbers by
 * frequency, the numbers carried from one draw to the next, and the squared gaps of each number.
 * The three calculations are independent of each other and keep no state between calls. Records
 * are read by position: the serial in the first four characters, then seven fields of three
 * characters from position 5. Each result is complete on return, headings and distribution lines
 * included, even for an empty input.
 */
#include "statistics/main/core/frequency.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <algorithm>
#include <map>

namespace orbex {

namespace {

using common::formaz;
using common::szamszoveg;

// The mark and gap arrays have one element more than this, so that a number is its own index; the
// loops over them start at 1 and pass element 0 by. The sums array of Evenness has a fixed size of
// 36 and must grow along with this value.
constexpr int kLastNumber = 35;

}  // namespace

// Any position outside the table reads as an empty text. The test against cells.size() is needed
// as well: a default FrequencyTable already says 23 rows while its cells are still empty.
QString FrequencyTable::cell(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols ||
        static_cast<std::size_t>(row) >= cells.size()) {
        return QString();
    }
    return cells[static_cast<std::size_t>(row)].value(col);
}

FrequencyTable frequencyTable(const QStringList& list2) {
    struct Entry {
        int frequency;
        double number;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(list2.size()));
    for (const QString& item : list2) {
        // The item "  12  07" gives frequency 12 from its first four characters and number 7 from
        // its last three.
        entries.push_back({common::toInt(common::ertek(common::left(item, 4))),
                           common::ertek(common::right(item, 3))});
    }

    // The smallest frequency heads column 1. Start's list is sorted, so that is its first item;
    // the minimum also keeps every column of a list in any other order at 1 or more.
    FrequencyTable table;
    long long f0 = 0;
    long long span = 0;
    if (!entries.empty()) {
        const auto [low, high] = std::minmax_element(
            entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.frequency < b.frequency; });
        f0 = low->frequency;
        // The columns run from the lowest to the highest frequency without a break, so frequencies
        // that no number has get an empty column. Frequencies 12 to 130 give a span of 118 and so
        // 120 columns: the heading column and 119 frequencies.
        span = static_cast<long long>(high->frequency) - f0;
        std::map<int, int> perFrequency;
        int most = 0;
        for (const Entry& e : entries) {
            // The fullest column decides the height. With 10 numbers at one frequency the grid
            // keeps its 23 rows; with 35 it gets 36, the heading row included.
            most = std::max(most, ++perFrequency[e.frequency]);
        }
        table.rows = static_cast<int>(
            std::clamp<long long>(most + 1, FrequencyTable::minRows, FrequencyTable::maxRows));
        // A frequency is read from 4 characters, so the width stays bounded.
        table.cols = static_cast<int>(std::max<long long>(span + 2, FrequencyTable::minCols));
    }

    table.cells.assign(static_cast<std::size_t>(table.rows), QStringList(table.cols, QString()));
    table.cells[0][0] = QStringLiteral("Szor->");
    for (int row = 1; row < table.rows; ++row) {
        table.cells[static_cast<std::size_t>(row)][0] = formaz(row, QStringLiteral("00"));
    }
    // The lowest row filled so far in each column; 0 is the heading row. Numbers stand in a column
    // in the order of the list.
    std::vector<int> used(static_cast<std::size_t>(table.cols), 0);
    for (const Entry& e : entries) {
        // Column 0 holds the row headings, hence the + 1: with a smallest frequency of 12,
        // frequency 15 goes to column 4. No entry is below f0, so the index is never less than 1.
        const auto col = static_cast<std::size_t>(e.frequency - f0 + 1);
        table.cells[0][static_cast<qsizetype>(col)] = common::szamtext(e.frequency);
        // Only a list of more than 35 items can fill a column; what does not fit then is left out.
        if (used[col] + 1 < table.rows) {
            ++used[col];
            table.cells[static_cast<std::size_t>(used[col])][static_cast<qsizetype>(col)] =
                common::szamtext(e.number);
        }
    }
    return table;
}

// The first record only serves as the draw to compare with and gets no line of its own. With fewer
// than two records the result is just the distribution, all zeros.
Repetitions repetitions(const QStringList& records) {
    Repetitions result;
    std::array<int, kLastNumber + 1> elozojelek{};
    std::array<int, kLastNumber + 1> mostjelek{};
    auto mark = [](std::array<int, kLastNumber + 1>& marks, const QString& line) {
        for (int i = 1; i <= 7; ++i) {
            const int x = common::huzassorNumber(line, i);
            // A number outside 0 to 35 would write past the array, so it is passed over. Marks
            // also make a number that stands twice in a record count once.
            if (x >= 0 && x <= kLastNumber) {
                marks[static_cast<std::size_t>(x)] = 1;
            }
        }
    };
    if (!records.isEmpty()) {
        mark(elozojelek, records.first());
    }
    for (qsizetype index = 1; index < records.size(); ++index) {
        const QString& record = records[index];
        mark(mostjelek, record);
        QString line = QStringLiteral(" ") + common::left(record, 4) + QStringLiteral("  ");
        int k = 0;
        for (std::size_t n = 1; n <= kLastNumber; ++n) {
            if (elozojelek[n] == 1 && mostjelek[n] == 1) {
                ++k;
                line += formaz(static_cast<double>(n), QStringLiteral("00")) + QStringLiteral(" ");
            }
            // The current draw becomes the previous one and its marks are cleared for the next
            // record. This must follow the comparison of the same n, which needs both marks.
            elozojelek[n] = mostjelek[n];
            mostjelek[n] = 0;
        }
        line += QStringLiteral("  *") + formaz(k, QStringLiteral("@@"));
        result.List12.append(line);
        // Seven fields can mark at most seven numbers, so k stays within the eight elements.
        ++result.azonosdb[static_cast<std::size_t>(k)];
    }
    result.List12.append(QString());
    result.List12.append(QStringLiteral("Azonosság eloszlása:"));
    result.List12.append(QString());
    for (std::size_t k = 0; k < result.azonosdb.size(); ++k) {
        result.List12.append(szamszoveg(static_cast<double>(k)) + QStringLiteral("  ") +
                             szamszoveg(result.azonosdb[k]));
    }
    return result;
}

// A number drawn at serials 3 and 7 of 10 has the gaps 3 and 4 and the open gap 3, so its sum is 9
// + 16 + 9 = 34. The gaps come from the serials written in the records, not from the positions in
// the list.
Evenness evenness(const QStringList& records) {
    Evenness result;
    // One pass keeps every number's previous serial; the sums are those of one pass per number.
    std::array<int, kLastNumber + 1> previous{};
    int lastSerial = 0;
    for (const QString& record : records) {
        const int s = common::toInt(common::ertek(common::left(record, 4)));
        lastSerial = s;
        std::array<double, 7> numbers{};
        for (int i = 0; i < 7; ++i) {
            numbers[static_cast<std::size_t>(i)] = common::ertek(common::mid(record, 5 + 3 * i, 3));
        }
        for (std::size_t n = 1; n <= kLastNumber; ++n) {
            if (std::find(numbers.begin(), numbers.end(), static_cast<double>(n)) !=
                numbers.end()) {
                // previous starts at 0, so the first gap is the serial of the first draw itself.
                // The double keeps the square clear of integer overflow.
                const double gap = static_cast<double>(s) - previous[n];
                result.sums[n] += gap * gap;
                previous[n] = s;
            }
        }
    }
    for (std::size_t n = 1; n <= kLastNumber; ++n) {
        // For a number that was never drawn this is the whole last serial; for one in the last
        // draw it is 0.
        const double open = static_cast<double>(lastSerial) - previous[n];
        if (open != 0) {
            result.sums[n] += open * open;
        }
        const QString number = formaz(static_cast<double>(n), QStringLiteral("00"));
        const QString sum = formaz(result.sums[n], QStringLiteral("@@@@@"));
        result.List10.append(QStringLiteral("  ") + sum + QStringLiteral("    ") + number);
        result.List9.append(QStringLiteral("  ") + number + QStringLiteral("   ") + sum);
    }
    // The items are compared as texts that begin with the sum and end with the two-digit number,
    // so equal sums stand in number order.
    std::stable_sort(result.List10.begin(), result.List10.end());
    return result;
}

}  // namespace orbex
