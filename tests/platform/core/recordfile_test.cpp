/*
 * Pins the byte layout of a file of fixed-length records and the calls its store refuses. Records
 * are numbered from 1; each starts with a two-byte text length, low byte first, then the text,
 * then zero bytes up to the record length. put and get tell failure by their result, and a refused
 * call leaves the stored record or the caller's string as it was.
 */
#include "platform/core/recordfile.h"

#include <gtest/gtest.h>

#include "tests/support/core/tempprogramfolder.h"

namespace {

using platform::RecordFile;
using testsupport::TempProgramFolder;

TEST(RecordFile, RecordsOfFixedLengthByteForByte) {
    TempProgramFolder dir;
    {
        // Of the 8 bytes in a record, 2 hold the length, which leaves 6 for text.
        RecordFile store(dir.path("orbex3.txt"), 8);
        ASSERT_TRUE(store.isOpen());
        for (int r = 1; r <= 3; ++r) {
            ASSERT_TRUE(store.put(r, "000000"));
        }
        EXPECT_TRUE(store.put(2, "020002"));
        // Record 4 is never put, so it must come out as eight zero bytes; the two letters of
        // record 5 are followed by four zeros.
        EXPECT_TRUE(store.put(5, "ab"));  // past the end: the file grows to it
        EXPECT_EQ(store.recordCount(), 5);
        ASSERT_TRUE(store.close());
    }
    // The sizes are given because the data holds zero bytes, at which a plain conversion would
    // stop. The literals are split after the length because a hex escape takes in every hex digit
    // that follows it, so the zeros of the text would become part of \x00.
    const QByteArray expected = QByteArray(
                                    "\x06\x00"
                                    "000000",
                                    8) +
                                QByteArray(
                                    "\x06\x00"
                                    "020002",
                                    8) +
                                QByteArray(
                                    "\x06\x00"
                                    "000000",
                                    8) +
                                QByteArray(8, '\0') +
                                QByteArray(
                                    "\x02\x00"
                                    "ab\0\0\0\0",
                                    8);
    EXPECT_EQ(dir.readFile("orbex3.txt"), expected);
}

TEST(RecordFile, OpeningKeepsTheFileAndRefusalsKeepTheRecord) {
    TempProgramFolder dir;
    dir.writeFile("orbex3.txt", QByteArray("\x06\x00"
                                           "990123"
                                           "\x06\x00"
                                           "010001",
                                           16));
    RecordFile store(dir.path("orbex3.txt"), 8);
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.recordCount(), 2);

    QString text = "old";
    ASSERT_TRUE(store.get(1, text));
    EXPECT_EQ(text, "990123");
    EXPECT_FALSE(store.put(1, "1000124")) << "7 characters do not fit an 8-byte record";
    ASSERT_TRUE(store.get(1, text));
    EXPECT_EQ(text, "990123");

    text = "old";
    // One past the last record and one before the first: both are refused, and text keeps its
    // marker.
    EXPECT_FALSE(store.get(3, text));
    EXPECT_FALSE(store.get(0, text));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(store.put(0, "x"));
    ASSERT_TRUE(store.get(2, text));
    EXPECT_EQ(text, "010001");
}

TEST(RecordFile, DamagedLengthAndMissingFolder) {
    TempProgramFolder dir;
    // The stored length says 9 where only 6 bytes of text can follow, so the record is refused
    // instead of being read past its end.
    dir.writeFile("bad.txt", QByteArray("\x09\x00"
                                        "000000",
                                        8));
    RecordFile bad(dir.path("bad.txt"), 8);
    QString text = "old";
    EXPECT_FALSE(bad.get(1, text));
    EXPECT_EQ(text, "old");

    // The store cannot open without its folder, and put and get must then return false even for a
    // caller that did not ask isOpen().
    RecordFile missing(dir.path("nincs/orbex3.txt"), 8);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.put(1, "000000"));
    EXPECT_FALSE(missing.get(1, text));
}

}  // namespace
