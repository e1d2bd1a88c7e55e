#include "statistics/main/core/frequency.h"

#include "common/draws.h"
#include "common/numbers.h"

#include <algorithm>

namespace orbex {

namespace {

using common::formaz;
using common::szamszoveg;

constexpr int kLastNumber = 35;

}  // namespace

QString FrequencyTable::cell(int row, int col) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols ||
        static_cast<std::size_t>(row) >= cells.size()) {
        return QString();
    }
    return cells[static_cast<std::size_t>(row)].value(col);
}

FrequencyTable frequencyTable(const QStringList& list2) {
    FrequencyTable table;
    table.cells.assign(FrequencyTable::rows, QStringList(FrequencyTable::cols, QString()));
    table.cells[0][0] = QStringLiteral("Szor->");
    for (int row = 1; row < FrequencyTable::rows; ++row) {
        table.cells[static_cast<std::size_t>(row)][0] = formaz(row, QStringLiteral("00"));
    }
    if (list2.isEmpty()) {
        return table;
    }

    auto frequencyOf = [](const QString& item) {
        return common::toInt(common::ertek(common::left(item, 4)));
    };
    auto columnOf = [f0 = frequencyOf(list2.first())](int f) -> long long {
        return static_cast<long long>(f) - f0 + 1;
    };
    auto inColumns = [](long long col) { return col >= 1 && col < FrequencyTable::cols; };

    for (const QString& item : list2) {
        const int f = frequencyOf(item);
        const long long col = columnOf(f);
        if (inColumns(col)) {
            table.cells[0][col] = common::szamtext(f);
        }
    }
    for (const QString& item : list2) {
        const long long col = columnOf(frequencyOf(item));
        if (!inColumns(col)) {
            continue;
        }
        const double n = common::ertek(common::right(item, 3));
        for (int row = 1; row < FrequencyTable::rows; ++row) {
            QString& cell = table.cells[static_cast<std::size_t>(row)][col];
            if (cell.isEmpty()) {
                cell = common::szamtext(n);
                break;
            }
        }
    }
    return table;
}

Repetitions repetitions(const QStringList& records) {
    Repetitions result;
    std::array<int, kLastNumber + 1> elozojelek{};
    std::array<int, kLastNumber + 1> mostjelek{};
    auto mark = [](std::array<int, kLastNumber + 1>& marks, const QString& line) {
        for (int i = 1; i <= 7; ++i) {
            const int x = common::huzassorNumber(line, i);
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
            elozojelek[n] = mostjelek[n];
            mostjelek[n] = 0;
        }
        line += QStringLiteral("  *") + formaz(k, QStringLiteral("@@"));
        result.List12.append(line);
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
                const double gap = static_cast<double>(s) - previous[n];
                result.sums[n] += gap * gap;
                previous[n] = s;
            }
        }
    }
    for (std::size_t n = 1; n <= kLastNumber; ++n) {
        const double open = static_cast<double>(lastSerial) - previous[n];
        if (open != 0) {
            result.sums[n] += open * open;
        }
        const QString number = formaz(static_cast<double>(n), QStringLiteral("00"));
        const QString sum = formaz(result.sums[n], QStringLiteral("@@@@@"));
        result.List10.append(QStringLiteral("  ") + sum + QStringLiteral("    ") + number);
        result.List9.append(QStringLiteral("  ") + number + QStringLiteral("   ") + sum);
    }
    std::stable_sort(result.List10.begin(), result.List10.end());
    return result;
}

}  // namespace orbex
