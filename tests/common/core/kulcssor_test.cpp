/*
 * Pins down a text line format that packs numbers into slots of three characters, and the
 * functions that write and read it. The early tests compare single lines with literal text and
 * feed written lines back to the reader; the table tests then add odd and damaged lines, and the
 * last test carries the format through a file on disk. Writing and reading have to agree on the
 * slot width, since slots are found by position and not by their blanks.
 */
#include "common/core/kulcssor.h"

#include "platform/core/textfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using common::kulcssorNumbers;
using common::kulcssorText;

TEST(Kulcssor, WritesTwoDigitsAndABlankPerNumber) {
    EXPECT_EQ(kulcssorText({3, 12, 35}), "03 12 35 ");
    const QString seven = kulcssorText({1, 5, 9, 14, 22, 30, 35});
    EXPECT_EQ(seven.size(), 21);
    EXPECT_EQ(seven.back(), u' ');
    EXPECT_EQ(kulcssorText({5}), "05 ");
    EXPECT_EQ(kulcssorText({90}), "90 ");
    EXPECT_EQ(kulcssorText({}), "");
}

TEST(Kulcssor, ReadsBackWithOrWithoutTheLastBlank) {
    const std::vector<std::vector<int>> lines = {
        {5}, {3, 12, 35}, {1, 5, 9, 14, 22, 30, 35}, {1, 90}};
    for (const auto& numbers : lines) {
        const QString line = kulcssorText(numbers);
        EXPECT_EQ(kulcssorNumbers(line), numbers) << line.toStdString();
        // The last blank may be lost: the slot count is (length + 1) / 3, so {3, 12, 35} gives 3
        // slots both for 9 characters, 10 / 3, and for 8, 9 / 3.
        EXPECT_EQ(kulcssorNumbers(line.chopped(1)), numbers) << line.toStdString();
    }
    EXPECT_TRUE(kulcssorNumbers("").empty());
}

TEST(Kulcssor, EverySlotComesBackRaw) {
    struct Case {
        const char* line;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"00 07 ", {0, 7}},
        {"-5 40 99", {-5, 40, 99}},
        {"ab 07 ", {0, 7}},
        {"1 2 07", {12, 7}},              // blanks inside a slot are ignored
        {"03 12 35   ", {3, 12, 35, 0}},  // trailing blanks make empty slots
        {"7", {}},                        // one character is no slot: (1 + 1) / 3 is 0
        {"7 ", {7}},
        {"1.5", {2}},
        {"9e9", {2147483647}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kulcssorNumbers(QString::fromUtf8(c.line)), c.numbers) << c.line;
    }
    EXPECT_EQ(common::kulcssorValues("1.5"), std::vector<double>{1.5});
}

// j counts slots from 1, and both rules round half to even. In this table they part where the
// value leaves 16 bits: 9e4 stays 90000 when clamped but gives no value as Int16.
TEST(Kulcssor, EachProgramsWholeNumberRule) {
    using common::SlotInteger;
    struct Case {
        const char* line;
        int j;
        int clamped;
        std::optional<int> int16;
    };
    const Case cases[] = {
        {"03 12 35", 2, 12, 12},
        {"03 12 35", 3, 35, 35},
        {"03 12 35", 4, 0, 0},  // past the line's end
        {"-5 ", 1, -5, -5},
        {"2.5", 1, 2, 2},  // half to even
        {"3.5", 1, 4, 4},
        {"9e9", 1, 2147483647, std::nullopt},
        {"9e4", 1, 90000, std::nullopt},
        {"3e4", 1, 30000, 30000},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(common::kulcssorNumber(line, c.j, SlotInteger::Clamped), c.clamped) << c.line;
        EXPECT_EQ(common::kulcssorNumber(line, c.j, SlotInteger::Int16), c.int16) << c.line;
    }
}

TEST(Kulcssor, KeyFileOfLinesOfDifferentCountsRoundTrips) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("ykulcs.txt");
    const std::vector<std::vector<int>> lines = {{3, 12, 35}, {5}, {1, 2, 3, 4, 5, 6, 7}};
    platform::TextWriter writer(path);
    for (const auto& numbers : lines) {
        writer.writePlain(kulcssorText(numbers));
    }
    ASSERT_TRUE(writer.commit());

    // Plain lines: no quotes, no header, nothing between the lines.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("03 12 35 \r\n05 \r\n01 02 03 04 05 06 07 \r\n"));

    platform::TextReader reader(path);
    std::vector<std::vector<int>> read;
    QString line;
    // A failed read ends the test through ASSERT_TRUE, so the loop cannot spin on it. The final
    // line end must not count as another line, or read would hold a fourth, empty entry.
    do {
        ASSERT_TRUE(reader.readLine(line));
        read.push_back(kulcssorNumbers(line));
    } while (!reader.atEnd());
    EXPECT_EQ(read, lines);
}

}  // namespace
