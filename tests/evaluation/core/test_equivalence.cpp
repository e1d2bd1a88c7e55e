#include "evaluation/core/rangeeval.h"

#include "tests/evaluation/fixtures.h"
#include "tests/support/core/randomdraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace druvan;
using testsupport::distinctNumbers;
using testsupport::randomWeek;

namespace {

// Lines of every kind the rules tell apart: plain, drawn-heavy, repeated numbers, a 0 inside,
// numbers above 35, blanks in slots, empty lines, and (with any length) other counts.
QString randomKeyLine(std::mt19937& rng, const QString& someWeek, bool anyLength) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> slot(0, 6);
    const int count = anyLength ? std::uniform_int_distribution<int>(1, 14)(rng) : 7;
    std::vector<int> numbers = distinctNumbers(rng, std::min(count, 35));
    switch (kind(rng)) {
        case 0:
        case 1:  // most numbers taken from a week's draws, so that lines qualify
            for (int& n : numbers) {
                if (slot(rng) < 5) {
                    n = someWeek.mid(4 + 3 * slot(rng) + (rng() % 2) * 21 + 1, 2).toInt();
                }
            }
            break;
        case 2:  // a repeated number
            numbers[rng() % numbers.size()] = numbers[0];
            break;
        case 3:  // a 0 inside
            numbers[rng() % numbers.size()] = 0;
            break;
        case 4:  // numbers above 35
            numbers[rng() % numbers.size()] = 36 + static_cast<int>(rng() % 64);
            break;
        case 5:
            return QString();
        case 6: {  // blanks in slots
            QString line = druvantest::keyLine(numbers);
            line[static_cast<qsizetype>(3 * (rng() % numbers.size()))] = u' ';
            return line;
        }
        default:
            break;
    }
    return druvantest::keyLine(numbers);
}

void expectSame(const RangeRun& fast, const RangeRun& reference) {
    EXPECT_EQ(fast.formatError, reference.formatError);
    EXPECT_EQ(fast.entries, reference.entries);
    EXPECT_EQ(fast.tally, reference.tally);
    EXPECT_EQ(fast.list1, reference.list1);
    EXPECT_EQ(fast.lineCount, reference.lineCount);
    EXPECT_EQ(fast.keyMarks, reference.keyMarks);
}

}  // namespace

TEST(Equivalence, FastEvaluationEqualsThePlainOne) {
    std::mt19937 rng(20101);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        RangeInput input;
        input.firstWeek = 1 + static_cast<int>(rng() % 50);
        // Now and then a range long enough for the entries' space to be taken from a sample.
        const int weeks =
            round % 10 == 0 ? 40 + static_cast<int>(rng() % 20) : 1 + static_cast<int>(rng() % 12);
        for (int w = 0; w < weeks; ++w) {
            input.weekLines.append(randomWeek(rng, input.firstWeek + w));
        }
        input.minimum = 4 + static_cast<int>(rng() % 4);
        input.anyLength = round % 3 == 0;
        // Long enough for the packed counters to flush several times.
        const int lines = static_cast<int>(rng() % 700);
        QStringList key;
        for (int i = 0; i < lines; ++i) {
            key.append(randomKeyLine(rng, input.weekLines.at(static_cast<int>(rng() % weeks)),
                                     input.anyLength));
        }
        // Now and then a line of six numbers, which stops a strict run.
        if (!input.anyLength && round % 5 == 1 && lines > 0) {
            key[static_cast<qsizetype>(rng() % lines)] = "01 02 03 04 05 06 ";
        }
        const QByteArray bytes = druvantest::keyBytes(key);
        expectSame(evaluateRange(bytes, input), evaluateRangeReference(bytes, input));
    }
}
