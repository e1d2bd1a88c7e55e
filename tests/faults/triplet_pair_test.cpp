// The triplet store and het.txt under real faults: the process killed at random moments of its
// counts and starts over, and a full disk on a small tmpfs. Whatever state is left, the next
// count takes it (or repairs it) without asking the user to start over, and no week is counted
// twice: the store ends as one clean count of the archive makes it.
#include "platform/core/files.h"
#include "statistics/triplets/core/store.h"
#include "tests/support/core/drawfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace {

using orbex::FillOutcome;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countedWeek(const platform::UserFolder& folder) {
    return orbex::readCountedWeek(folder).value_or(0);
}

// The store and het.txt after one clean count of the whole archive.
struct Reference {
    QByteArray store;
    QByteArray week;
};
Reference cleanCount(const QStringList& archive) {
    QTemporaryDir dir;
    const platform::UserFolder folder(dir.path());
    EXPECT_EQ(orbex::regenerateTripletStore(folder), orbex::Regeneration::Written);
    EXPECT_EQ(orbex::fillTripletStore(folder, archive, 0).outcome, FillOutcome::Counted);
    return {readAll(orbex::tripletStorePath(folder)), readAll(orbex::tripletWeekPath(folder))};
}

// The next count: it counts or finds nothing new, and the pair is then the clean count's.
void expectNextCountTakesIt(const platform::UserFolder& folder, const QStringList& archive,
                            const Reference& reference, const std::string& what) {
    const FillOutcome outcome =
        orbex::fillTripletStore(folder, archive, countedWeek(folder)).outcome;
    EXPECT_TRUE(outcome == FillOutcome::Counted || outcome == FillOutcome::NothingNew)
        << what << ": the next count gave " << static_cast<int>(outcome);
    EXPECT_EQ(readAll(orbex::tripletStorePath(folder)), reference.store)
        << what << ": a week counted twice or lost";
    EXPECT_EQ(readAll(orbex::tripletWeekPath(folder)), reference.week) << what;
}

TEST(TripletPair, EveryKillLeavesAStateTheNextCountTakes) {
    const QStringList archive = testsupport::steppedArchive(40);
    const Reference reference = cleanCount(archive);
    // In memory, where the kills fall on the writes rather than on the disk's waits.
    QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/triplets-XXXXXX")
                                                : QDir::tempPath() + "/triplets-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const platform::UserFolder folder(dir.path());
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> delay(0, 4000);  // microseconds
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Start over, then count the archive week by week in steps, for ever.
            for (;;) {
                orbex::regenerateTripletStore(folder);
                for (int weeks = 5; weeks <= 40; weeks += 5) {
                    orbex::fillTripletStore(folder, archive.mid(0, weeks), countedWeek(folder));
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        expectNextCountTakesIt(folder, archive, reference, "kill " + std::to_string(kill));
        if (HasFailure()) {
            return;
        }
    }
}

// A tmpfs of the given size at a fresh folder; unmounted when the test ends.
class SmallDisk {
  public:
    explicit SmallDisk(long kilobytes) {
        mounted_ =
            dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                      0, ("size=" + std::to_string(kilobytes) + "k").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount(QFile::encodeName(dir_.path()).constData());
        }
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

    // Takes every byte left.
    void fill() const {
        QFile filler(dir_.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void makeRoom() const { QFile::remove(dir_.filePath("filler")); }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST(TripletPair, AFullDiskLeavesAStateTheNextCountTakes) {
    SmallDisk disk(512);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    const QStringList archive = testsupport::steppedArchive(40);
    const Reference reference = cleanCount(archive);
    const platform::UserFolder folder(disk.path());
    ASSERT_EQ(orbex::regenerateTripletStore(folder), orbex::Regeneration::Written);
    ASSERT_EQ(orbex::fillTripletStore(folder, archive.mid(0, 20), 0).outcome, FillOutcome::Counted);
    const QByteArray store = readAll(orbex::tripletStorePath(folder));
    const QByteArray week = readAll(orbex::tripletWeekPath(folder));

    disk.fill();
    // A count fails whole; "Ujragenerálás" fails after het.txt is gone.
    EXPECT_EQ(orbex::fillTripletStore(folder, archive, countedWeek(folder)).outcome,
              FillOutcome::StoreNotSaved);
    EXPECT_EQ(readAll(orbex::tripletStorePath(folder)), store);
    EXPECT_EQ(readAll(orbex::tripletWeekPath(folder)), week);
    EXPECT_EQ(orbex::regenerateTripletStore(folder), orbex::Regeneration::StoreNotSaved);
    EXPECT_EQ(readAll(orbex::tripletStorePath(folder)), store);

    disk.makeRoom();
    expectNextCountTakesIt(folder, archive, reference, "after the full disk");
}

}  // namespace
