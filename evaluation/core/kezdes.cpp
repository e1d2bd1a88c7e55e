/*
 * Runs one key file against a span of archive weeks and fills the texts of the result. kezdes
 * settles the range, finds its first week in the archive, then reads the key and passes both to
 * evaluateRange. A stage that fails sets stop and returns at once, so the closing texts stay
 * empty.
 */
#include "evaluation/core/kezdes.h"

#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "evaluation/core/archive.h"

#include <QFile>

#include <bit>

namespace druvan {

namespace {

QString plainNumber(std::uint64_t n) {
    return QString::number(n);
}

}  // namespace

QString numbersText(NumberMask mask) {
    QString text;
    for (int n = 1; n <= 35; ++n) {
        if (mask & (NumberMask{1} << n)) {
            text += u' ' + common::formaz(n, QStringLiteral("00"));
        }
    }
    return text;
}

Covered coveredNumbers(NumberMask machine, NumberMask hand, NumberMask key) {
    // Bit 0 can be a flag, so it is kept out of the counts. A number drawn by both machine and
    // hand counts twice.
    const NumberMask numbers = ~NumberMask{1};
    Covered covered;
    covered.text = numbersText(machine & key) + QStringLiteral(" * ") + numbersText(hand & key);
    covered.count = std::popcount(machine & key & numbers) + std::popcount(hand & key & numbers);
    return covered;
}

KezdesOutcome kezdes(const KezdesInput& input, const std::function<void(int)>& onWeek) {
    KezdesOutcome out;
    const RangeChoice choice = chooseRange(input.minimumText, input.lastWeekText,
                                           input.firstWeekText, input.utolsosorszam);
    if (!out.takeBoxes(choice)) {
        out.stop = KezdesOutcome::Stop::EmptyRange;
        return out;
    }

    QStringList archive;
    // An archive that cannot be opened leaves the list empty; findWeek then returns -1 and the run
    // ends as NoWeek.
    if (readArchive(input.archivePath, archive) == platform::FileRead::TooLarge) {
        out.stop = KezdesOutcome::Stop::TooLarge;
        out.tooLargePath = input.archivePath;
        return out;
    }
    const int first = findWeek(archive, choice.tol);
    if (first < 0) {
        out.stop = KezdesOutcome::Stop::NoWeek;
        return out;
    }
    const long long wanted = choice.ig - choice.tol + 1;
    const long long available = archive.size() - first;
    // Weeks are taken by position from the first line found. For 100 to 120 with 10 lines left,
    // wanted is 21, available 10, and 10 weeks are run.
    out.weeks = static_cast<int>(std::max(0LL, std::min(wanted, available)));

    RangeInput range;
    range.weekLines = archive.mid(first, out.weeks);
    range.firstWeek = static_cast<int>(choice.tol);
    range.minimum = choice.minimum;
    range.anyLength = input.anyLength;

    // With no week to run, the key is not opened and the closing below uses the defaults of
    // out.run.
    if (out.weeks > 0) {
        QByteArray keyBytes;
        // An empty path counts as a failed read without trying the disk, and ends as KeyNotOpened.
        const platform::FileRead read =
            input.keyPath.isEmpty()
                ? platform::FileRead::Failed
                : platform::readFileWithin(input.keyPath, common::keyFileLimit, keyBytes);
        if (read != platform::FileRead::Read) {
            out.stop = read == platform::FileRead::TooLarge ? KezdesOutcome::Stop::TooLarge
                                                            : KezdesOutcome::Stop::KeyNotOpened;
            out.tooLargePath = input.keyPath;
            out.text3 = common::szamszoveg(static_cast<double>(choice.tol));
            return out;
        }
        out.run = evaluateRange(keyBytes, range, onWeek);
        if (out.run.formatError) {
            out.stop = KezdesOutcome::Stop::BadFormat;
            out.text3 = common::szamszoveg(static_cast<double>(choice.tol));
            return out;
        }
        // The last week evaluated, not the one asked for: 100 + 10 - 1 = 109 in the case above.
        out.text3 = common::szamszoveg(static_cast<double>(choice.tol + out.weeks - 1));
    }

    for (int h = 0; h <= 7; ++h) {
        out.list2.append(QString::number(h) + QStringLiteral("  ") +
                         plainNumber(out.run.tally[static_cast<std::size_t>(h)]));
    }
    out.label1 = u' ' + QString::number(out.run.lineCount);
    // The last line is read only if there is one; at(-1) would be out of range.
    const WeekDraws last =
        out.weeks > 0 ? weekDraws(range.weekLines.at(out.weeks - 1)) : WeekDraws{};
    const Covered covered = coveredNumbers(last.machine, last.hand, out.run.keyMarks);
    out.label11 = QString::number(std::popcount(out.run.keyMarks & ~NumberMask{1}));
    if (out.weeks == 1) {
        out.label5 = common::szamszoveg(covered.count);
        out.label7 = covered.text;
        out.label10 = drawsText(range.weekLines.at(0));
    }
    out.list8 = numbersText(out.run.keyMarks);
    return out;
}

}  // namespace druvan
