/*
 * Runs kezdes on a small three-week archive and compares the whole outcome: stop reason, entry
 * rows, tally and the texts meant for labels and boxes. The fixture writes the archive into a
 * temporary folder; its run helper writes the key file, fills the input and collects the weeks
 * reported through the callback. Tests that need another archive overwrite the fixture's file
 * before they evaluate. The cases go from a single week to a range, then to bad lines, end marks,
 * early stops and an oversized key.
 */
#include "evaluation/core/kezdes.h"

#include "tests/evaluation/fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

using namespace druvan;
using druvantest::week;

namespace {

// Three weeks whose machine and hand draws overlap, as real weeks can.
const QStringList kWeeks = {
    week(1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 20, 21, 22}),
    week(2, {8, 9, 10, 11, 12, 15, 16}, {15, 16, 17, 18, 19, 20, 21}),
    week(3, {22, 23, 24, 25, 26, 27, 28}, {29, 30, 31, 32, 33, 34, 35}),
};

class Kezdes : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        druvantest::writeArchive(dir.filePath("orbex.arh"), kWeeks);
    }

    // An empty from or to stands for a limit left blank. utolsosorszam stays 3 whatever the
    // archive file holds, so a test can shorten the archive and still claim three weeks.
    KezdesOutcome run(const QStringList& key, const QString& from, const QString& to,
                      const QString& minimum = "4", bool anyLength = false) {
        druvantest::writeLines(dir.filePath("kulcs.txt"), key);
        KezdesInput input;
        input.minimumText = minimum;
        input.lastWeekText = to;
        input.firstWeekText = from;
        input.keyPath = dir.filePath("kulcs.txt");
        input.anyLength = anyLength;
        input.archivePath = dir.filePath("orbex.arh");
        input.utolsosorszam = 3;
        return kezdes(input, [this](int d) { shownWeeks.append(d); });
    }

    static QStringList entries(const KezdesOutcome& out) {
        QStringList texts;
        for (const Entry& e : out.run.entries) {
            texts.append(entryText(e));
        }
        return texts;
    }

    QTemporaryDir dir;
    // Weeks passed to the callback, in call order. The list isn't cleared between runs, so a test
    // that calls run twice sees the weeks of both.
    QList<int> shownWeeks;
};

}  // namespace

TEST_F(Kezdes, SingleWeekListsBothKindsLinesAndCoveredNumbers) {
    const KezdesOutcome out =
        run({"01 02 03 04 05 30 31 ", "01 02 30 31 32 33 34 "}, "1", "1", "5");
    ASSERT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(out.text1, "5");
    // 5 machine hits reach the minimum; the hand draw's 4 is listed with it.
    EXPECT_EQ(entries(out), (QStringList{" 1 **5   1", " 1 *4   1"}));
    EXPECT_EQ(out.run.list1, (QStringList{"01 02 03 04 05 30 31       G: 5*    K: 4*",
                                          "01 02 30 31 32 33 34       G: 2     K: 2 "}));
    // Each row is a hit count and how often it occurred. Two lines against two draws give four
    // results: 2 twice, 4 once and 5 once.
    EXPECT_EQ(out.list2,
              (QStringList{"0  0", "1  0", "2  2", "3  0", "4  1", "5  1", "6  0", "7  0"}));
    EXPECT_EQ(out.label1, " 2");
    // The lines share 01, 02, 30 and 31, so 14 written numbers leave 10 different ones.
    EXPECT_EQ(out.label11, "10");
    EXPECT_EQ(out.list8, " 01 02 03 04 05 30 31 32 33 34");
    // Five covered machine numbers plus four covered hand numbers make 9; 01 to 04 count once for
    // each draw.
    EXPECT_EQ(out.label5, " 9");
    EXPECT_EQ(out.label7, " 01 02 03 04 05 *  01 02 03 04");
    EXPECT_EQ(out.label10, " 01 02 03 04 05 06 07 *  01 02 03 04 20 21 22");
    EXPECT_EQ(out.text3, " 1");
}

TEST_F(Kezdes, SevenHandHitsAndTheTally) {
    // The line equals week 2's hand draw. The machine draw has only 15 and 16 of it, a result that
    // reaches the tally but gives no entry.
    const KezdesOutcome out = run({"15 16 17 18 19 20 21 "}, "2", "2");
    ASSERT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(entries(out), (QStringList{" 2 ****7   1"}));
    EXPECT_EQ(out.run.tally[7], 1u);
    EXPECT_EQ(out.run.tally[2], 1u);
}

TEST_F(Kezdes, RangeOfWeeks) {
    const QStringList key = {
        "01 02 03 04 05 30 31 ",
        "",                       // not a line
        "01 02 00 04 05 06 07 ",  // ends after 01 02
        "15 16 17 18 19 20 21 ",
        "22 23 24 25 29 30 31 ",
    };
    // With both limits empty the run covers week 1 up to utolsosorszam. text2 comes back filled
    // with that limit, and text3 ends on the last week evaluated.
    const KezdesOutcome out = run(key, "", "");
    ASSERT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(shownWeeks, (QList<int>{1, 2, 3}));
    EXPECT_EQ(out.text3, " 3");
    EXPECT_EQ(out.text2, "3");
    EXPECT_EQ(entries(out), (QStringList{" 1 **5   1", " 1 *4   1", " 2 ****7   3", " 3 *4   4"}));
    // Every line once, as read, with two blanks; no hit counts over several weeks.
    EXPECT_EQ(out.run.list1, (QStringList{"01 02 03 04 05 30 31   ", "01 02 00 04 05 06 07   ",
                                          "15 16 17 18 19 20 21   ", "22 23 24 25 29 30 31   "}));
    // std::accumulate adds in the type of its start value, so 0ULL keeps the sum in 64 bits.
    const std::uint64_t total = std::accumulate(out.run.tally.begin(), out.run.tally.end(), 0ULL);
    // Two draws, four key lines and three weeks give 24 results. The line cut short at 00 still
    // counts as a line.
    EXPECT_EQ(total, 2u * 4u * 3u);
    EXPECT_EQ(out.label1, " 4");
    EXPECT_EQ(out.label5, "");
    EXPECT_EQ(out.label7, "");
    EXPECT_EQ(out.label10, "");
    // The line after 00 marks only 01 and 02 of the key's numbers.
    EXPECT_EQ(out.list8, " 01 02 03 04 05 15 16 17 18 19 20 21 22 23 24 25 29 30 31");
}

TEST_F(Kezdes, FormatErrorReplaysTheFirstWeek) {
    // The second line has only six numbers, so the run breaks off there. The third line would
    // score 7 in week 2 but leaves no entry, and text3 stays at week 1 although the range goes to
    // 3.
    const KezdesOutcome out =
        run({"01 02 03 04 05 30 31 ", "01 02 03 04 05 06 ", "15 16 17 18 19 20 21 "}, "1", "3");
    EXPECT_EQ(out.stop, KezdesOutcome::Stop::BadFormat);
    EXPECT_EQ(entries(out), (QStringList{" 1 **5   1", " 1 *4   1"}));
    EXPECT_EQ(out.text3, " 1");
    EXPECT_TRUE(out.list2.isEmpty());
    EXPECT_TRUE(out.run.list1.isEmpty());

    // The same key over a single week lists the lines before the bad one in List1.
    const KezdesOutcome single =
        run({"01 02 03 04 05 30 31 ", "01 02 03 04 05 06 ", "15 16 17 18 19 20 21 "}, "1", "1");
    EXPECT_EQ(single.stop, KezdesOutcome::Stop::BadFormat);
    EXPECT_EQ(single.run.list1.size(), 1);

    // With any length accepted the six-number line is read.
    const KezdesOutcome any =
        run({"01 02 03 04 05 06 ", "15 16 17 18 19 20 21 "}, "1", "1", "4", true);
    EXPECT_EQ(any.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(entries(any), (QStringList{" 1 ***6   1", " 1 *4   1"}));
}

TEST_F(Kezdes, AKeyFileEndsAtTheEndOfFileMark) {
    // Replaces the three-week archive with one record and a 0x1A byte. Neither this byte nor the
    // one after the key may be read as a further record or line; in the key it would count as
    // badly formed.
    druvantest::writeBytes(dir.filePath("orbex.arh"),
                           QByteArray("\"") + kWeeks[0].toLatin1() + "\"\r\n\x1A");
    const QStringList key = {"01 02 03 04 05 30 31 ", "15 16 17 18 19 20 21 "};
    druvantest::writeBytes(dir.filePath("kulcs.txt"), druvantest::keyBytes(key) + "\x1A");
    KezdesInput input;
    input.minimumText = "4";
    input.keyPath = dir.filePath("kulcs.txt");
    input.archivePath = dir.filePath("orbex.arh");
    input.utolsosorszam = 1;
    const KezdesOutcome out = kezdes(input, [](int) {});
    EXPECT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(out.text2, "1");
    EXPECT_EQ(entries(out), (QStringList{" 1 **5   1", " 1 *4   1"}));
}

TEST_F(Kezdes, StopsBeforeEvaluating) {
    // Text3 above Text2: silent, nothing evaluated.
    KezdesOutcome out = run({"01 02 03 04 05 30 31 "}, "3", "2");
    EXPECT_EQ(out.stop, KezdesOutcome::Stop::EmptyRange);
    // text3 holds no value here, unlike after the stops below that come once a week has been
    // found.
    EXPECT_FALSE(out.text3);
    // A negative first week finds no archive line.
    out = run({"01 02 03 04 05 30 31 "}, "-5", "2");
    EXPECT_EQ(out.stop, KezdesOutcome::Stop::NoWeek);
    EXPECT_TRUE(out.run.entries.empty());
    EXPECT_TRUE(shownWeeks.isEmpty());

    // run would set a key path, so the input is filled directly and keyPath keeps its default.
    KezdesInput input;
    input.minimumText = "4";
    input.lastWeekText = "2";
    input.firstWeekText = "2";
    input.archivePath = dir.filePath("orbex.arh");
    input.utolsosorszam = 3;
    out = kezdes(input);  // no key chosen
    EXPECT_EQ(out.stop, KezdesOutcome::Stop::KeyNotOpened);
    // text3 already shows week 2 although the key fails, so the week has to be found before the
    // key is opened.
    EXPECT_EQ(out.text3, " 2");
    input.keyPath = dir.filePath("missing.txt");
    EXPECT_EQ(kezdes(input).stop, KezdesOutcome::Stop::KeyNotOpened);
}

TEST_F(Kezdes, ArchiveEndingBeforeIgEndsAtItsLastWeek) {
    // The archive lost its third week after start-up, which saw three.
    druvantest::writeArchive(dir.filePath("orbex.arh"), kWeeks.mid(0, 2));
    // Of the range 2 to 3 only week 2 is there. As just one week is evaluated, list1 gets the hit
    // counts that a longer range leaves out.
    const KezdesOutcome out = run({"15 16 17 18 19 20 21 "}, "2", "3");
    ASSERT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(out.weeks, 1);
    EXPECT_EQ(out.text3, " 2");
    EXPECT_EQ(entries(out), (QStringList{" 2 ****7   1"}));
    EXPECT_EQ(out.run.list1, (QStringList{"15 16 17 18 19 20 21       G: 2     K: 7*"}));
}

TEST_F(Kezdes, LongKeyListsAtMost32736Lines) {
    QStringList key;
    for (int i = 0; i < 40000; ++i) {
        key.append("29 30 31 32 33 34 35 ");
    }
    // Week 1 drew none of 29 to 35, so 40000 lines against two draws give 80000 zero results. The
    // cap shortens the displayed list alone; label1 and the tally still cover the whole key.
    const KezdesOutcome out = run(key, "1", "1");
    ASSERT_EQ(out.stop, KezdesOutcome::Stop::Completed);
    EXPECT_EQ(out.run.list1.size(), 32736);
    EXPECT_EQ(out.label1, " 40000");
    EXPECT_EQ(out.run.tally[0], 80000u);
}
