// The dialog filters, the clock, the random generator and the single-copy test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/core/fulldisk.h"
#include "tests/support/core/qtprint.h"

#include <set>

#include "platform/core/clock.h"
#include "platform/core/desktop.h"
#include "platform/core/singlecopy.h"

namespace {

// The input is a row of names and patterns parted by bars. Each pair becomes one Qt name filter,
// the patterns in brackets after the name, with blanks where the input has semicolons.
TEST(DialogFilter, PairsBecomeQtNameFilters) {
    using platform::convertDialogFilter;
    EXPECT_EQ(convertDialogFilter("Minden(*.*)|*.*|Text(*.txt)|*.txt"),
              (QStringList{"Minden(*.*) (*.*)", "Text(*.txt) (*.txt)"}));
    EXPECT_EQ(convertDialogFilter("Kulcsok|*.txt;*.kul"), QStringList{"Kulcsok (*.txt *.kul)"});
    // An empty name is replaced by its pattern, while a last name with no pattern after it is
    // dropped, as the next check shows.
    EXPECT_EQ(convertDialogFilter("|*.arh"), QStringList{"*.arh (*.arh)"});
    EXPECT_EQ(convertDialogFilter("Text|*.txt|Hiányzó"), QStringList{"Text (*.txt)"});
    EXPECT_TRUE(convertDialogFilter("").isEmpty());
}

TEST(DialogFilter, DefaultExtensionOnlyForNamesWithoutOne) {
    using platform::applyDefaultExtension;
    EXPECT_EQ(applyDefaultExtension("/h/kulcs", "txt"), "/h/kulcs.txt");
    // The dot may come with the extension and is not doubled.
    EXPECT_EQ(applyDefaultExtension("/h/kulcs", ".txt"), "/h/kulcs.txt");
    EXPECT_EQ(applyDefaultExtension("/h/kulcs.kul", "txt"), "/h/kulcs.kul");
    // Only the last part of the path is searched for a dot, so the one in the folder h.d does not
    // count as an extension.
    EXPECT_EQ(applyDefaultExtension("/h.d/kulcs", "txt"), "/h.d/kulcs.txt");
    EXPECT_EQ(applyDefaultExtension("/h/kulcs", ""), "/h/kulcs");
    // No name stays no name; adding the ending would make a file called .txt out of nothing.
    EXPECT_EQ(applyDefaultExtension("", "txt"), "");
}

TEST(Clock, WeekdayStartsOnSunday) {
    // 7 January 2024 was a Sunday.
    for (int day = 0; day < 14; ++day) {
        const QDate date = QDate(2024, 1, 7).addDays(day);
        // Sunday is 1 and Saturday 7, unlike QDate::dayOfWeek(), where Monday is 1. Two weeks of
        // days also cover the step from 7 back to 1.
        EXPECT_EQ(platform::weekdaySundayFirst(date), day % 7 + 1) << date.toString().toStdString();
    }
}

TEST(Clock, FixedClockAndMonotonicSeconds) {
    platform::FixedClock clock(QDateTime(QDate(2014, 5, 3), QTime(20, 15, 7)));
    EXPECT_EQ(clock.date(), QDate(2014, 5, 3));
    EXPECT_EQ(clock.time(), QTime(20, 15, 7));
    const double a = platform::monotonicSeconds();
    const double b = platform::monotonicSeconds();
    // Two calls close together may give the same value, so equality is allowed.
    EXPECT_LE(a, b);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    // a and b share a seed and must agree on every value; c has another seed and has to differ at
    // least once.
    platform::Random a(42), b(42), c(43);
    std::set<double> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        // Once a difference is found, the || no longer calls c.next(), so c stops advancing;
        // nothing after this depends on its position.
        differs = differs || x != c.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        seen.insert(x);
    }
    EXPECT_TRUE(differs);
    // A few repeated values are tolerated, but a generator caught in a short cycle would fall far
    // below this.
    EXPECT_GT(seen.size(), 990u);

    platform::FixedClock clock(QDateTime(QDate(2014, 5, 3), QTime(20, 15, 7, 250)));
    platform::Random r1, r2;
    r1.reseedFromTime(clock);
    r2.reseedFromTime(clock);
    EXPECT_EQ(r1.next(), r2.next());
    clock.set(QDateTime(QDate(2014, 5, 3), QTime(20, 15, 8)));
    platform::Random r3;
    r3.reseedFromTime(clock);
    // r1 has already given a value, so it is seeded again from the earlier time. The two first
    // values compared below then come from times 750 milliseconds apart.
    r1.reseedFromTime(platform::FixedClock(QDateTime(QDate(2014, 5, 3), QTime(20, 15, 7, 250))));
    EXPECT_NE(r1.next(), r3.next());
}

TEST(SingleCopy, SecondCopyRefusedWhileTheFirstRuns) {
    QTemporaryDir dir;
    // Held by pointer so that reset() can end the first copy while the second object lives on.
    auto first = std::make_unique<platform::SingleCopy>("zendra", dir.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "the holder asking again";
    platform::SingleCopy second("zendra", dir.path());
    EXPECT_FALSE(second.acquire());
    platform::SingleCopy other("orbex", dir.path());
    EXPECT_TRUE(other.acquire()) << "another program has a lock of its own";
    first.reset();
    EXPECT_TRUE(second.acquire()) << "free again once the first copy ended";
}

// A full disk says nothing about other copies: a lock that cannot be written lets the program
// run, while a lock another copy holds still refuses.
TEST(SingleCopy, AFullDiskIsNoOtherCopy) {
    QTemporaryDir dir;
    platform::SingleCopy first("zendra", dir.path());
    ASSERT_TRUE(first.acquire());
    // The first copy took its lock before the limit applies, so its lock file is complete. The
    // report names the fresh program first and the second zendra after it.
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit([&] {
        platform::SingleCopy fresh("orbex", dir.path());
        platform::SingleCopy second("zendra", dir.path());
        return std::string(fresh.acquire() ? "runs" : "refused") + " " +
               (second.acquire() ? "runs" : "refused");
    });
    ASSERT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(run.report, "runs refused");
}

TEST(SingleCopy, LockOfACrashedCopyIsTakenOver) {
    QTemporaryDir dir;
    // The lock file a copy writes, as Qt writes it ...
    QByteArray contents;
    QString lockPath;
    {
        platform::SingleCopy probe("zendra", dir.path());
        // Asked from the object, so that the file written by hand below lands exactly where the
        // next copy will look.
        lockPath = probe.lockFilePath();
        EXPECT_TRUE(QFileInfo(lockPath).fileName().startsWith("zendra"));
        ASSERT_TRUE(probe.acquire());
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    // The probe ended with its block and must have removed its lock file; otherwise the takeover
    // below would start from the wrong state.
    ASSERT_FALSE(QFile::exists(lockPath));
    // ... left behind by a process that has ended.
    QProcess ended;
    ended.start("/bin/true", {});
    ASSERT_TRUE(ended.waitForStarted());
    // Read while the process still counts as running, because QProcess gives 0 after the end.
    // Using a process that really ran and ended gives a number that was valid a moment ago.
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    // The first line of the lock file is the process number. Only that line is exchanged and the
    // rest stays as Qt wrote it, so the dead process is the only sign that the lock is stale.
    const qsizetype lineEnd = contents.indexOf('\n');
    ASSERT_GT(lineEnd, 0);
    contents = QByteArray::number(deadPid) + contents.mid(lineEnd);
    {
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    platform::SingleCopy next("zendra", dir.path());
    EXPECT_TRUE(next.acquire());
}

}  // namespace
