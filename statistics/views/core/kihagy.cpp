/*
 * Measures the gaps between successive draws of each number and lays them out as text lines. In
 * computeSkips a gap is a difference of serials, while the last draw is kept as a position in the
 * list, so numberLines needs a huzasdb that counts the same records. A line from SkipLineMaker is
 * later cut at fixed offsets by serialLine, so both must be given the same skip width. Padding is
 * left to a function from the caller, as it depends on the window's font.
 */
#include "statistics/views/core/kihagy.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <algorithm>

namespace orbex {

using common::formaz;

SkipTables computeSkips(const QStringList& records) {
    SkipTables tables;
    // Each record's numbers and serial are read once; the passes below go number by number.
    std::vector<std::array<int, 7>> numbers;
    // Runs parallel to numbers: index r means the same record in both.
    std::vector<int> serials;
    numbers.reserve(static_cast<std::size_t>(records.size()));
    serials.reserve(static_cast<std::size_t>(records.size()));
    for (const QString& record : records) {
        std::array<int, 7> drawn{};
        for (int i = 1; i <= 7; ++i) {
            drawn[static_cast<std::size_t>(i - 1)] = common::huzassorNumber(record, i);
        }
        numbers.push_back(drawn);
        serials.push_back(common::serialNumber(record.left(4)));
    }
    for (std::size_t position = 1; position <= numbers.size(); ++position) {
        for (int n : numbers[position - 1]) {
            // Later positions overwrite earlier ones, which leaves the last. Counting from 1 keeps
            // 0 free for a number that does not occur.
            tables.utolsohuzas.set(n, static_cast<int>(position));
        }
    }
    // One pass in file order gives every number's skips in file order; the list holds them
    // number by number.
    std::array<std::vector<Skip>, 36> byNumber;
    std::array<int, 36> previous{};
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        const int serial = serials[r];
        for (int m : numbers[r]) {
            if (m < 1 || m > 35) {
                continue;
            }
            const auto at = static_cast<std::size_t>(m);
            // With previous at 0 to start, a number in the draws 3, 4 and 9 gives the skips 3, 1
            // and 5, and its longest is 5.
            const int skip = serial - previous[at];
            byNumber[at].push_back({skip, m, serial});
            std::optional<int>& longest = tables.maxkihagy[at];
            // Only a skip above 0 can become the longest; a number repeated within one record
            // yields a skip of 0, which is listed but leaves this entry alone.
            if (skip > longest.value_or(0)) {
                longest = skip;
            }
            tables.kihagydb.add(skip, 1);
            previous[at] = serial;
        }
    }
    // Joining the lists in index order puts the skips number by number; list 0 is empty, since
    // numbers below 1 were passed over.
    for (const std::vector<Skip>& skips : byNumber) {
        tables.skips.insert(tables.skips.end(), skips.begin(), skips.end());
    }
    return tables;
}

int skipFieldWidth(const SkipTables& tables) {
    int width = 2;
    for (const Skip& s : tables.skips) {
        width = std::max(width, static_cast<int>(QString::number(s.skip).size()));
    }
    return width;
}

SkipLineMaker::SkipLineMaker(int skipWidth, Kitolt kitolt)
    : skipWidth_(skipWidth), kitolt_(std::move(kitolt)) {}

QString SkipLineMaker::line(const Skip& skip) {
    // The formatter runs only for a value not met before. The returned reference points into the
    // hash, and each field has its own hash, so adding the next field does not disturb the one
    // before.
    auto field = [](QHash<int, QString>& made, int value, const auto& make) -> const QString& {
        auto it = made.constFind(value);
        if (it == made.constEnd()) {
            it = made.insert(value, make(value));
        }
        return *it;
    };
    // Leading zeros make text order equal number order: at width 3, skip 7 becomes "007" and sorts
    // before "012".
    const QString& skipText = field(
        skips_, skip.skip, [this](int v) { return formaz(v, QString(skipWidth_, QChar(u'0'))); });
    const QString& numberText =
        field(numbers_, skip.number, [](int v) { return formaz(v, QStringLiteral("00")); });
    const QString& serialText = field(serials_, skip.serial, [this](int v) {
        return kitolt_(formaz(v, QStringLiteral("@@@@")), 4);
    });
    // One allocation a line, the fields copied in: "  skip  number  serial".
    QString text(6 + skipText.size() + numberText.size() + serialText.size(), Qt::Uninitialized);
    // The buffer starts uninitialized, so the loop must fill exactly the size given above; its 6
    // stands for the three pairs of blanks.
    QChar* out = text.data();
    for (const QString* part : {&skipText, &numberText, &serialText}) {
        *out++ = u' ';
        *out++ = u' ';
        out = std::copy(part->cbegin(), part->cend(), out);
    }
    return text;
}

QString skipLine(const Skip& skip, int skipWidth, const Kitolt& kitolt) {
    return SkipLineMaker(skipWidth, kitolt).line(skip);
}

QString serialLine(const QString& skipLine, int skipWidth) {
    const QStringView line(skipLine);
    QString text;
    text.reserve(6 + 6 + skipWidth);
    // The last six characters are the serial and its two blanks, the first 6 + skipWidth the skip
    // and number with theirs. At width 2, "  07  12   345" becomes "   345  07  12". Any further
    // blanks that kitolt put before the serial are cut off.
    text.append(line.right(6));
    text.append(line.left(6 + skipWidth));
    return text;
}

QStringList skipCountLines(const SkipTables& tables, const Kitolt& kitolt) {
    QStringList lines;
    // Lengths above 100 are not listed, however often they occurred.
    for (int s = 1; s <= 100; ++s) {
        const int count = tables.kihagydb[s];
        if (count != 0) {
            lines.append(QStringLiteral("   ") + kitolt(formaz(s, QStringLiteral("@@")), 2) +
                         QStringLiteral("   ") + kitolt(formaz(count, QStringLiteral("@@@@")), 4));
        }
    }
    return lines;
}

QStringList numberLines(const SkipTables& tables, int huzasdb, const Kitolt& kitolt) {
    QStringList lines;
    for (int m = 1; m <= 35; ++m) {
        const std::optional<int>& longest = tables.maxkihagy[static_cast<std::size_t>(m)];
        // A number never drawn has an empty longest skip: its field stays blank.
        const QString longestText =
            longest ? formaz(*longest, QStringLiteral("@@")) : QStringLiteral("  ");
        // With 200 draws and the last one at position 188, the current skip is 12. A number that
        // never occurs has position 0 and shows the full 200.
        lines.append(QStringLiteral("  ") + kitolt(formaz(m, QStringLiteral("@@")), 2) +
                     QStringLiteral("   ") + longestText + QStringLiteral("  ") +
                     kitolt(formaz(huzasdb - tables.utolsohuzas[m], QStringLiteral("@@")), 2));
    }
    return lines;
}

}  // namespace orbex
