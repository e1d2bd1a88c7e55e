/*
 * Places the seven numbers of each draw on a grid of seven rows by five columns and reports how
 * many fall in each. The records must come in draw order, because rowColumnDistribution carries
 * its run counters from one record to the next through countsPieces. The runs and the occupancy
 * table it returns are what the caption and cell formatters take as input. A separate path,
 * chosenRowsLines, recounts the rows for the ones named in four boxes. Both paths collect off-grid
 * numbers in slot 0 and clear it before use.
 */
#include "statistics/views/core/intot.h"

#include "common/core/numbers.h"
#include "statistics/views/core/interval.h"

#include <cmath>
#include <optional>

namespace orbex {

namespace {

bool onGrid(double n) {
    // Fractions are refused along with values out of range, so the casts in ticketRow and
    // ticketColumn lose nothing.
    return n >= 1 && n <= 35 && n == std::floor(n);
}

// The pieces of one line: a count below the minimum, or 0, as " _" (its run goes on), any
// other as " 1" to " 7" (its run ends).
template <std::size_t N>
QString countsPieces(const std::array<int, N>& counts, double minimum, std::array<int, N>& runs) {
    QString text;
    for (std::size_t k = 1; k < N; ++k) {
        // The runs are updated in place. With minimum 2, a row holding 0, 1 and then 3 numbers in
        // successive draws has the runs 1, 2 and 0.
        const int count = counts[k] < minimum ? 0 : counts[k];
        if (count == 0) {
            text += QStringLiteral(" _");
            ++runs[k];
        } else {
            text += common::szamszoveg(count);
            runs[k] = 0;
        }
    }
    return text;
}

QString runPiece(int run, const TextWidth& textWidth) {
    QString piece = common::formaz(run, QStringLiteral("@@"));
    // The target is a width in the font and not a character count, since a blank may be narrower
    // than a digit.
    const int wanted = textWidth(QStringLiteral("00"));
    // A font whose blank has no width could never reach the target.
    for (int guard = 0; guard < 16 && textWidth(piece) < wanted; ++guard) {
        piece.prepend(QLatin1Char(' '));
    }
    return piece;
}

// The row a box names, from the number at the start of its text; nullopt when it cannot be
// computed in the window's 16-bit integers.
std::optional<int> boxRow(const QString& text) {
    const common::ErtekResult read = common::ertekChecked(text);
    if (read.overflow) {
        return std::nullopt;
    }
    int row = 0;
    // Every number of a row leads to that row: 11 to 15 all give 3. Values outside the grid still
    // give a row, 36 for example row 8 and 0 row 0, and the caller has to sort those out.
    if (!common::toInt16(std::floor((read.value - 1) / 5) + 1, row)) {
        return std::nullopt;
    }
    return row;
}

}  // namespace

int ticketRow(double n) {
    // Subtracting 1 first keeps multiples of five in their own row: 10 gives 9 / 5 + 1 = 2, not 3.
    return onGrid(n) ? static_cast<int>(n - 1) / 5 + 1 : 0;
}

int ticketColumn(double n) {
    // Takes off the full rows before n: 12 gives 12 - 10 = 2, and 35 gives 35 - 30 = 5, so a
    // multiple of five lands in column 5 and not 0.
    return onGrid(n) ? static_cast<int>(n) - 5 * (static_cast<int>(n - 1) / 5) : 0;
}

RowColumnDistribution rowColumnDistribution(const QStringList& records, double minimum) {
    RowColumnDistribution result;
    result.rowLines.reserve(records.size());
    result.columnLines.reserve(records.size());
    for (const QString& record : records) {
        std::array<int, 8> sordb{};
        std::array<int, 6> oszlopdb{};
        for (int i = 1; i <= 7; ++i) {
            const double n = recordNumber(record, i);
            ++sordb[static_cast<std::size_t>(ticketRow(n))];
            ++oszlopdb[static_cast<std::size_t>(ticketColumn(n))];
        }
        // Slot 0 collects numbers off the grid; it is no row and no column.
        sordb[0] = 0;
        // Left uncleared, five occupied columns and one off-grid number would make columns 6, past
        // the last index of eloszlas.
        oszlopdb[0] = 0;
        int rows = 0;
        int columns = 0;
        for (const int count : sordb) {
            rows += count != 0 ? 1 : 0;
        }
        for (const int count : oszlopdb) {
            columns += count != 0 ? 1 : 0;
        }
        // The draw 1, 2, 8, 15, 22, 29, 35 occupies six rows (all but the fourth) and five
        // columns, so it adds one to eloszlas[6][5].
        ++result.eloszlas[static_cast<std::size_t>(rows)][static_cast<std::size_t>(columns)];

        const QString prefix = recordSerial(record) + QStringLiteral("  ");
        result.rowLines.append(prefix + countsPieces(sordb, minimum, result.sorkihagy));
        result.columnLines.append(prefix + countsPieces(oszlopdb, minimum, result.oszlopkihagy));
    }
    return result;
}

QString rowRunsCaption(const std::array<int, 8>& sorkihagy, const TextWidth& textWidth) {
    QString caption;
    for (std::size_t row = 1; row <= 7; ++row) {
        caption += QLatin1Char(' ') + runPiece(sorkihagy[row], textWidth);
        if (row == 4) {
            caption += QLatin1Char(' ');
        }
    }
    return caption;
}

QString columnRunsCaption(const std::array<int, 6>& oszlopkihagy, const TextWidth& textWidth) {
    QString caption = QStringLiteral("  ");
    for (std::size_t column = 1; column <= 5; ++column) {
        caption += QLatin1Char(' ') + runPiece(oszlopkihagy[column], textWidth);
    }
    return caption;
}

QString eloszlasCell(int count) {
    const QString text = common::formaz(count, QStringLiteral("@@@"));
    return text == QStringLiteral("  0") ? QString() : text;
}

QStringList chosenRowsLines(const QStringList& records, const std::array<QString, 4>& boxes) {
    std::array<int, 4> rows{};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const std::optional<int> row = boxRow(boxes[k]);
        if (!row) {
            return {};
        }
        rows[k] = *row;
    }
    const int a = rows[0];
    const int b = rows[1];
    // Once all four boxes can be computed, only the first two can still empty the result. The
    // third and fourth may name no row, or repeat one, whose numbers then enter the sum again.
    if (a < 1 || a > 6 || b < 2 || b > 7 || a == b) {
        return {};
    }
    QStringList lines;
    lines.reserve(records.size());
    for (const QString& record : records) {
        std::array<int, 8> sordb{};
        for (int i = 1; i <= 7; ++i) {
            ++sordb[static_cast<std::size_t>(ticketRow(recordNumber(record, i)))];
        }
        sordb[0] = 0;
        std::array<int, 4> counts{};
        for (std::size_t k = 0; k < 4; ++k) {
            // A box that names no row of the grid counts as a row with no numbers.
            counts[k] = rows[k] >= 1 && rows[k] <= 7 ? sordb[static_cast<std::size_t>(rows[k])] : 0;
        }
        QString p1 = common::szamszoveg(counts[0]);
        QString p2 = common::szamszoveg(counts[1]);
        QString p3 = common::szamszoveg(counts[2]);
        QString p4 = common::szamszoveg(counts[3]);
        // Each count carries its leading blank, so this text means that both are 0; the two fields
        // are then left blank.
        if (p3 + p4 == QStringLiteral(" 0 0")) {
            p3.clear();
            p4.clear();
        }
        const QString countsText =
            p1 + QLatin1Char(' ') + p2 + QLatin1Char(' ') + p3 + QLatin1Char(' ') + p4;
        QString tail;
        const int sum = counts[0] + counts[1] + counts[2] + counts[3];
        if (sum >= 5) {
            tail = common::szamszoveg(sum);
        }
        // No count is negative, so the product reaches 1 exactly when all four rows hold a number.
        // Counts 2 1 1 1 give the tail " 5 *"; counts 1 1 1 1 stay below the sum limit and give "
        // *" alone.
        if (counts[0] * counts[1] * counts[2] * counts[3] >= 1) {
            tail += QStringLiteral(" *");
        }
        lines.append(recordSerial(record) + QStringLiteral("  ") + countsText +
                     QStringLiteral("  ") + tail);
    }
    return lines;
}

}  // namespace orbex
