/*
 * Fixes how text files are read and written byte for byte: code page 1250, CR LF after each
 * written line, and fields with or without quotes. TextReader takes a file or bytes in memory;
 * field reads and line reads move the same position, and a failed one leaves the caller's string
 * alone. TextWriter in its rewrite mode leaves the old file in place until commit(), so the
 * failure tests break a write and then compare the folder with what it held before. The last test
 * covers reads that refuse a file above a size limit.
 */
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/core/fulldisk.h"
#include "tests/support/core/tempprogramfolder.h"

namespace {

using platform::TextReader;
using platform::TextWriter;
using testsupport::TempProgramFolder;

// One pass of the suite's record loop: read first, test for the end after the record.
std::vector<QString> recordLoop(const QByteArray& bytes, bool lines) {
    TextReader reader = TextReader::fromBytes(bytes);
    std::vector<QString> records;
    // The body runs before the first test for the end, so an empty file gives one empty record and
    // not none.
    do {
        // A new string for each pass: a failed read does not touch its target, so a string kept
        // from the pass before would repeat the old record.
        QString record;
        if (lines) {
            reader.readLine(record);
        } else {
            reader.readField(record);
        }
        records.push_back(record);
    } while (!reader.atEnd());
    return records;
}

// The same bytes are read twice, by field and by line. The counts differ where a line holds
// commas: 12,34,56 is three fields but one line.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    std::vector<QString> fields;  // one field read per record
    std::vector<QString> lines;   // one line read per record
};

// Found by GoogleTest through the type of the argument, so it must stay in this namespace; failure
// messages then show the case's name instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordLoop : public testing::TestWithParam<ReadCase> {};

TEST_P(RecordLoop, GivesTheRecordsOfTheFile) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(recordLoop(c.bytes, false), c.fields) << "field reads";
    EXPECT_EQ(recordLoop(c.bytes, true), c.lines) << "line reads";
}

const QByteArray kCrLf = "\r\n";

// Some rows need tracing. After the closing quote of "x" the text up to the comma is passed over,
// and the blanks before next are skipped. In a, the comma promises another field, so an empty one
// follows before the line ends. LF followed by CR is two line ends, not one, which gives the empty
// record between c and d. The function at the end makes each row's name part of the test's name,
// so names must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Reads, RecordLoop,
    testing::Values(
        ReadCase{"EmptyFileGivesOnePass", "", {""}, {""}},
        ReadCase{"QuotedLineKeepsBlanksAndZeros",
                 "\"0001 03 07 12\"\r\n\" 0002 \"\r\n",
                 {"0001 03 07 12", " 0002 "},
                 {"\"0001 03 07 12\"", "\" 0002 \""}},
        ReadCase{"QuotedFieldHoldsItsCommas", "\"a,b\",c\r\n", {"a,b", "c"}, {"\"a,b\",c"}},
        ReadCase{"RestAfterTheClosingQuoteIsPassedOver",
                 "\"x\" junk,  next\r\n\"y\"z\r\n",
                 {"x", "next", "y"},
                 {"\"x\" junk,  next", "\"y\"z"}},
        ReadCase{
            "PlainLineLosesFromItsFirstComma", "12,34,56\r\n", {"12", "34", "56"}, {"12,34,56"}},
        ReadCase{
            "LeadingBlanksSkipped", "   abc\r\n\t\"q\"\r\n", {"abc", "q"}, {"   abc", "\t\"q\""}},
        ReadCase{"EmptyLineGivesEmptyRecord", "a\r\n\r\nb\r\n", {"a", "", "b"}, {"a", "", "b"}},
        ReadCase{"LastLineWithoutLineEnd", "a\r\nb", {"a", "b"}, {"a", "b"}},
        ReadCase{"LastLineEndGivesNoExtraPass", "a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        ReadCase{"TrailingEmptyLineGivesEmptyRecord", "a\r\n\r\n", {"a", ""}, {"a", ""}},
        // A quote left open ends with its line: the next line stays a record of its own.
        ReadCase{"UnclosedQuoteEndsAtItsLineEnd",
                 "\"a\r\nb\"\r\n\"c,d\nx\r\"e",
                 {"a", "b\"", "c,d", "x", "e"},
                 {"\"a", "b\"", "\"c,d", "x", "\"e"}},
        ReadCase{"UnclosedQuoteAtTheEnd", "\"abc\r\n", {"abc"}, {"\"abc"}},
        // 0x1A is the Windows end-of-file mark: nothing after it is read.
        ReadCase{
            "EndOfFileMarkEndsTheFile", "\"a\"\r\n\"b\"\r\n\x1A", {"a", "b"}, {"\"a\"", "\"b\""}},
        ReadCase{"EndOfFileMarkInsideALine", "a\r\nb\x1A\r\nc\r\n", {"a", "b"}, {"a", "b"}},
        ReadCase{"EndOfFileMarkAloneIsAnEmptyFile", "\x1A\r\n\"x\"", {""}, {""}},
        ReadCase{"CommaBeforeLineEndGivesEmptyField", "a,\r\nb\r\n", {"a", "", "b"}, {"a,", "b"}},
        ReadCase{"LoneLfAndLoneCrEndLines",
                 "a\nb\rc\n\rd",
                 {"a", "b", "c", "", "d"},
                 {"a", "b", "c", "", "d"}},
        ReadCase{"QuoteInsideUnquotedFieldBelongsToIt", "a\"b\"c\r\n", {"a\"b\"c"}, {"a\"b\"c"}},
        ReadCase{"Cp1250Decoded",
                 "\"Nyer\xF5 \xFB\xD6\x80\"\r\n",
                 {QStringLiteral("Nyerő űÖ€")},
                 {QStringLiteral("\"Nyerő űÖ€\"")}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(TextReader, FailedReadLeavesTargetAsItWas) {
    TextReader empty = TextReader::fromBytes("");
    QString target = "old";
    EXPECT_FALSE(empty.readField(target));
    EXPECT_FALSE(empty.readLine(target));
    EXPECT_EQ(target, "old");

    TextReader reader = TextReader::fromBytes("\"a\"\r\n");
    EXPECT_TRUE(reader.readField(target));
    EXPECT_EQ(target, "a");
    EXPECT_TRUE(reader.atEnd());
    // Past the end both kinds of read fail, and the value of the last good read stays in place.
    EXPECT_FALSE(reader.readField(target));
    EXPECT_FALSE(reader.readLine(target));
    EXPECT_EQ(target, "a");
}

TEST(TextReader, FieldAndLineReadsMix) {
    TextReader reader = TextReader::fromBytes("  \"k\", rest of it\r\nnext, line\r\n");
    QString a, b, c;
    ASSERT_TRUE(reader.readField(a));
    ASSERT_TRUE(reader.readLine(b));
    ASSERT_TRUE(reader.readLine(c));
    EXPECT_EQ(a, "k");
    // The field read takes the comma after the closing quote with it but not the blank behind
    // that, so the rest of the line starts with the blank.
    EXPECT_EQ(b, " rest of it");
    // A line read does not stop at commas.
    EXPECT_EQ(c, "next, line");
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextReader, TellsAQuoteLeftOpenAndReadsALineAsAField) {
    TextReader reader = TextReader::fromBytes("\"0001 01\"\r\n\"0002 02\r\n0003\r\n");
    QString field;
    // The flag speaks of the latest read only: it is set by the second line, whose quote is never
    // closed, and is false again after the third.
    const std::vector<std::pair<QString, bool>> expected = {
        {"0001 01", false}, {"0002 02", true}, {"0003", false}};
    for (const auto& [value, unclosed] : expected) {
        ASSERT_TRUE(reader.readField(field));
        EXPECT_EQ(field, value);
        EXPECT_EQ(reader.lastFieldUnclosed(), unclosed) << value.toStdString();
    }

    // One field a line: the rest of each line is passed over, a long field cut to the limit.
    TextReader lines = TextReader::fromBytes(
        "  \"0001 03\" rest,x\r\n\"0002 05\n12,34\r\n\r\"\r\n" + QByteArray(100, 'x'));
    // Six lines give six reads: 12,34 yields just 12, the lone CR ends an empty line, and a line
    // with nothing but a quote is empty yet unclosed. The last line has 100 characters, of which
    // 10 are kept.
    const std::vector<std::pair<QString, bool>> fields = {
        {"0001 03", false}, {"0002 05", true}, {"12", false},
        {"", false},        {"", true},        {QString(10, u'x'), false}};
    for (const auto& [value, unclosed] : fields) {
        // The limit shortens the value, not the reading: the rest of the long line is still passed
        // over, or atEnd() would be false after the loop.
        ASSERT_TRUE(lines.readLineField(field, 10));
        EXPECT_EQ(field, value);
        EXPECT_EQ(lines.lastFieldUnclosed(), unclosed) << value.toStdString();
    }
    EXPECT_TRUE(lines.atEnd());
}

TEST(TextReader, FilesEndAtTheEndOfFileMark) {
    TempProgramFolder folder;
    folder.writeFile("k.txt", "01 02 03 \r\n04 05 06 \r\n\x1A\x1A");
    TextReader reader(folder.path("k.txt"));
    QString line;
    std::vector<QString> lines;
    // The result of the read ends this loop, so there is no additional empty record as there would
    // be in a loop that reads first and tests afterwards.
    while (reader.readLine(line)) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<QString>{"01 02 03 ", "04 05 06 "}));

    // Here the mark follows the text directly, with no line end between; it must neither join the
    // line nor make the read fail.
    folder.writeFile("one.txt", "Kulcs\x1A");
    ASSERT_TRUE(platform::readFirstLine(folder.path("one.txt"), line));
    EXPECT_EQ(line, "Kulcs");
}

TEST(TextReader, OpensFilesAndHonoursTheByteLimit) {
    TempProgramFolder folder;
    folder.writeFile("a.txt", "\"one\"\r\n\"two\"\r\n");

    TextReader whole(folder.path("a.txt"));
    ASSERT_TRUE(whole.isOpen());
    QString field;
    whole.readField(field);
    whole.readField(field);
    EXPECT_EQ(field, "two");
    EXPECT_TRUE(whole.atEnd());

    // Four bytes reach just past the e of "one", so the closing quote is never seen. The field
    // still comes out whole, and the limit counts as the end of the file.
    TextReader head(folder.path("a.txt"), 4);
    ASSERT_TRUE(head.isOpen());
    head.readField(field);
    EXPECT_EQ(field, "one");
    EXPECT_TRUE(head.atEnd());

    TextReader missing(folder.path("missing.txt"));
    EXPECT_FALSE(missing.isOpen());
    // A reader without a file counts as being at its end, so a loop that waits for atEnd() stops
    // instead of running on.
    EXPECT_TRUE(missing.atEnd());
    field = "kept";
    EXPECT_FALSE(missing.readField(field));
    EXPECT_EQ(field, "kept");
}

TEST(ReadFirstLine, ReadsOnlyTheFirstLine) {
    TempProgramFolder folder;
    folder.writeFile("k.txt", "Kulcs le\xEDr\xE1sa\r\n01 02 03 \r\n");
    QString line = "old";
    ASSERT_TRUE(platform::readFirstLine(folder.path("k.txt"), line));
    EXPECT_EQ(line, QStringLiteral("Kulcs leírása"));

    folder.writeFile("long.txt", QByteArray(10000, 'x'));
    // The line is far longer than the limit given here and comes back cut to it; the read still
    // succeeds.
    ASSERT_TRUE(platform::readFirstLine(folder.path("long.txt"), line, 100));
    EXPECT_EQ(line.size(), 100);

    line = "old";
    EXPECT_FALSE(platform::readFirstLine(folder.path("none.txt"), line));
    EXPECT_EQ(line, "old");
}

TEST(TextWriter, WritesCrLfAndCp1250ByteForByte) {
    TempProgramFolder folder;
    TextWriter writer(folder.path("out.txt"));
    ASSERT_TRUE(writer.isOpen());
    writer.writeQuoted("0001 03 07");
    writer.writePlain(QStringLiteral("Nyerő űÖ€ őŐűŰáéíóöúü"));
    writer.writePlain(QStringLiteral("a\u4E2Db\U0001F600c"));  // not in the code page
    writer.writePlain("");
    writer.writeQuoted("");
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(folder.readFile("out.txt"),
              QByteArray("\"0001 03 07\"\r\n"
                         "Nyer\xF5 \xFB\xD6\x80 \xF5\xD5\xFB\xDB\xE1\xE9\xED\xF3\xF6\xFA\xFC\r\n"
                         "a?b?c\r\n"
                         "\r\n"
                         "\"\"\r\n"));
}

TEST(TextWriter, QuotedLineReadsBackExactly) {
    TempProgramFolder folder;
    // Blanks at both ends and a comma inside are just what an unquoted field would lose.
    const QString text = " 0007 01 02, 03  ";
    TextWriter writer(folder.path("q.txt"));
    writer.writeQuoted(text);
    // Written without quotes, the same text comes back without its leading blank and without
    // everything from the comma on, so text that must return exactly as a field has to be quoted.
    writer.writePlain(text);
    ASSERT_TRUE(writer.commit());
    TextReader reader(folder.path("q.txt"));
    QString quoted, plain;
    reader.readField(quoted);
    reader.readField(plain);
    EXPECT_EQ(quoted, text);
    EXPECT_EQ(plain, "0007 01 02");
}

TEST(TextWriter, AppendAddsToTheEndOrCreates) {
    TempProgramFolder folder;
    folder.writeFile("log.txt", "a\r\n");
    {
        TextWriter writer(folder.path("log.txt"), TextWriter::Mode::Append);
        writer.writePlain("b");
        ASSERT_TRUE(writer.commit());
    }
    EXPECT_EQ(folder.readFile("log.txt"), "a\r\nb\r\n");
    // Append mode does not require the file to exist: the first line written becomes its whole
    // content.
    TextWriter fresh(folder.path("new.txt"), TextWriter::Mode::Append);
    fresh.writeQuoted("x");
    ASSERT_TRUE(fresh.commit());
    EXPECT_EQ(folder.readFile("new.txt"), "\"x\"\r\n");
}

// The old file survives every way a rewrite can fail, and no temporary file is left behind.
class SafeRewrite : public testing::Test {
  protected:
    // Runs before each test of this fixture, so every one starts with the same single file.
    void SetUp() override { folder.writeFile("orbex.arh", kOld); }
    // The content alone would not show a leftover temporary file, so the folder's list of files
    // must match exactly as well.
    void expectOldIntact() {
        EXPECT_EQ(folder.readFile("orbex.arh"), kOld);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"orbex.arh"});
    }
    // 46 characters, two quotes and CR LF: 50 bytes, a size the append case below relies on.
    const QByteArray kOld = "\"0001 01 02 03 04 05 06 07 08 09 10 11 12 13 14\"\r\n";
    TempProgramFolder folder;
};

TEST_F(SafeRewrite, CompleteRewriteReplacesTheFile) {
    TextWriter writer(folder.path("orbex.arh"));
    writer.writeQuoted("new");
    EXPECT_EQ(folder.readFile("orbex.arh"), kOld) << "replaced before commit";
    ASSERT_TRUE(writer.commit());
    EXPECT_FALSE(writer.failed());
    EXPECT_EQ(folder.readFile("orbex.arh"), "\"new\"\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"orbex.arh"});
}

TEST_F(SafeRewrite, WriterAbandonedWithoutCommitLeavesTheOldFile) {
    {
        // The writer goes out of scope at the end of this block without a commit, and its
        // destructor must not put the half-written file in place.
        TextWriter writer(folder.path("orbex.arh"));
        writer.writeQuoted("half");
    }
    expectOldIntact();
}

// A full disk: the writes fail in the middle of a big file, or only in the final flush of a
// small one (the whole file still sits in the write buffer then).
struct FullDiskCase {
    const char* name;
    // The largest size a file may reach during the run. For an append this includes the bytes that
    // are already there.
    long limitBytes;
    // Each line takes 50 bytes, so 2000 lines come to 100000 bytes and 400 lines to 20000, both
    // above their limits.
    int lines;
    TextWriter::Mode mode = TextWriter::Mode::Rewrite;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

// SafeRewrite is a plain fixture, so the parameter interface is added here; TEST_P needs both.
class FullDisk : public SafeRewrite, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, FailedWriteLeavesTheOldFileAndIsReported) {
    const FullDiskCase c = GetParam();
    const QString path = folder.path("orbex.arh");
    const testsupport::ChildRun run = testsupport::runWithFileSizeLimit(
        [&] {
            // Created inside the limited run, so that opening, writing and the final flush all
            // meet the limit.
            TextWriter writer(path, c.mode);
            for (int i = 0; i < c.lines; ++i) {
                // The results of single writes are not looked at: the writer has to remember a
                // failure and tell it through commit() and failed().
                writer.writeQuoted("0001 01 02 03 04 05 06 07 08 09 10 11 12 13 14");
            }
            const bool committed = writer.commit();
            return std::string(committed ? "committed" : "refused") +
                   (writer.failed() ? " failed" : " ok");
        },
        c.limitBytes);
    ASSERT_TRUE(run.finished) << run.failure;
    EXPECT_EQ(run.report, "refused failed");
    expectOldIntact();
}

// The rows make the write fail at different moments. For the append, the old file has 50 bytes and
// the limit is 60, so 10 bytes of the first new line would fit; the file must still end up with
// its old 50.
INSTANTIATE_TEST_SUITE_P(Writes, FullDisk,
                         testing::Values(FullDiskCase{"BigFile", 1024, 2000},
                                         FullDiskCase{"SmallFileFailsInTheLastFlush", 0, 3},
                                         FullDiskCase{"OneBlockOver", 16384, 400},
                                         // Room for part of a line: none of it is added.
                                         FullDiskCase{"Append", 60, 3, TextWriter::Mode::Append}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder already has the target's name, so the finished file cannot take its place. commit()
// must return false and the folder must remain.
TEST_F(SafeRewrite, TargetThatIsAFolderIsReported) {
    QDir(folder.path()).mkdir("lista001.txt");
    TextWriter writer(folder.path("lista001.txt"));
    writer.writePlain("x");
    EXPECT_FALSE(writer.commit());
    EXPECT_TRUE(QFileInfo(folder.path("lista001.txt")).isDir());
    EXPECT_EQ(folder.readFile("orbex.arh"), kOld);
}

TEST_F(SafeRewrite, MissingFolderIsReported) {
    TextWriter writer(folder.path("nincs/orbex.txt"));
    EXPECT_FALSE(writer.isOpen());
    // Writing through a writer that never opened must do no harm; the failure is told again by
    // commit(), and the missing folder is not created on the way.
    writer.writePlain("x");
    EXPECT_FALSE(writer.commit());
    EXPECT_FALSE(QFileInfo::exists(folder.path("nincs")));
    TextWriter append(folder.path("nincs/log.txt"), TextWriter::Mode::Append);
    EXPECT_FALSE(append.commit());
}

}  // namespace

// A user file is read up to its format's limit and refused beyond it, a plain file by its size
// and anything else (a device that never ends) by the byte after the limit.
TEST(FileWithin, RefusesWhatPassesTheLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QByteArray bytes;
    EXPECT_EQ(platform::readFileWithin(path, 10, bytes), platform::FileRead::Failed);
    const struct {
        qsizetype size;
        platform::FileRead expected;
    } cases[] = {{0, platform::FileRead::Read},
                 {10, platform::FileRead::Read},
                 {11, platform::FileRead::TooLarge}};
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(c.size, 'x'));
        // Closed before the read, since bytes still in QFile's buffer would make the file look
        // shorter than its case says.
        file.close();
        // A marker that must disappear: unlike a failed field or line read, a refused read empties
        // the target.
        bytes = "old";
        EXPECT_EQ(platform::readFileWithin(path, 10, bytes), c.expected) << c.size;
        EXPECT_EQ(bytes,
                  c.expected == platform::FileRead::Read ? QByteArray(c.size, 'x') : QByteArray());
    }
    // A device tells no usable size in advance, so only counting the bytes as they arrive can end
    // this read.
    EXPECT_EQ(platform::readFileWithin("/dev/zero", 10, bytes), platform::FileRead::TooLarge);

    platform::TextReader reader;
    // The loop left 11 bytes in the file, one above this limit. The refusal leaves the reader
    // closed but still usable: the next call, with room for all 11, opens it.
    EXPECT_EQ(reader.openWithin(path, 10), platform::FileRead::TooLarge);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.openWithin(path, 11), platform::FileRead::Read);
    QString line;
    EXPECT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, QString(11, 'x'));
}
