/*
 * Checks how key files are picked from a folder, turned into fixed-width list rows and sorted by
 * name or date. Text width and comparison are passed in as functions, so narrow and wide give
 * exact cut positions that don't depend on a font. Each row travels with its full file name, and
 * the sorting tests make sure the two stay paired.
 */
#include "evaluation/core/keylisting.h"

#include "tests/evaluation/fixtures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace druvan;

namespace {

// 60 twips a character: a full 32-character column (1920) fits in 2445.
int narrow(const QString& text) {
    return static_cast<int>(text.size()) * 60;
}
// 100 twips a character: 24 characters fit.
int wide(const QString& text) {
    return static_cast<int>(text.size()) * 100;
}

int caseless(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QStringList names(const std::vector<KeyFileItem>& items) {
    QStringList out;
    for (const KeyFileItem& i : items) {
        out.append(i.fullName);
    }
    return out;
}

const QString kSeven = "01 02 03 04 05 06 07 ";

}  // namespace

TEST(KeyListing, ListsSevenNumberFilesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The second line is too short, yet the file is listed: its first line is enough to qualify
    // it.
    druvantest::writeLines(dir.filePath("hetes.txt"), {kSeven, "01 02 03 04 05 06 "});
    druvantest::writeLines(dir.filePath("Nagy.TXT"), {"   " + kSeven});
    druvantest::writeLines(dir.filePath("hatos.txt"), {"01 02 03 04 05 06 "});
    druvantest::writeLines(dir.filePath("nyolcas.txt"), {"01 02 03 04 05 06 07 08 "});
    druvantest::writeLines(dir.filePath("huzas.txt"), {"0001 01 02 03 04 05 06 07"});
    druvantest::writeLines(dir.filePath("ures.txt"), {});
    // A name starting with orbex keeps a file off the list in upper or lower case, though its
    // content would qualify.
    druvantest::writeLines(dir.filePath("ORBEX3.txt"), {kSeven});
    druvantest::writeLines(dir.filePath("orbex4.txt"), {kSeven});
    druvantest::writeLines(dir.filePath("orbex5.TXT"), {kSeven});
    druvantest::writeLines(dir.filePath("kulcs.dat"), {kSeven});
    // A binary file with no line end is read capped, and not listed.
    druvantest::writeBytes(dir.filePath("nagy_binaris.txt"), QByteArray(1 << 20, '\x01'));

    const std::vector<KeyFileItem> items = listKeyFiles(dir.path(), narrow);
    EXPECT_EQ(names(items), (QStringList{"hetes.txt", "Nagy.TXT"}));
    const QString date = itemDate(QFileInfo(dir.filePath("hetes.txt")).lastModified());
    // Nine characters and 23 blanks fill the 32-character column. The item is in lower case, while
    // fullName keeps the spelling on disk, which a case-sensitive file system needs to open the
    // file.
    EXPECT_EQ(items[0].item, "hetes.txt" + QString(23, ' ') + "\t" + date);
    EXPECT_EQ(items[1].item, "nagy.txt" + QString(24, ' ') + "\t" + date);
}

TEST(KeyListing, ItemLayout) {
    const QDateTime when(QDate(2010, 3, 7), QTime(23, 59));
    EXPECT_EQ(itemDate(when), "2010.03.07. ");
    // A name of 40 characters is cut to 32, ending in "..".
    const QString forty = QString(36, 'a') + ".txt";
    // At 60 twips the 40 characters take 2400 and would fit the width, so the 32-character limit
    // alone makes this cut: 30 letters and two dots.
    EXPECT_EQ(keyFileItem(forty, when, narrow), QString(30, 'a') + "..\t2010.03.07. ");
    // Too wide for the column: shortened until it fits, the cut marked.
    EXPECT_EQ(keyFileItem(forty, when, wide), QString(22, 'a') + "..\t2010.03.07. ");
    // A short name's trailing blanks are shortened away without a mark.
    EXPECT_EQ(keyFileItem("Rovid.txt", when, wide),
              "rovid.txt" + QString(15, ' ') + "\t2010.03.07. ");
    // These 27 characters are within the 32 limit, but at 100 twips only 24 fit, which leaves 22
    // letters and the dots.
    EXPECT_EQ(keyFileItem(QString(23, 'b') + ".txt", when, wide),
              QString(22, 'b') + "..\t2010.03.07. ");
    // The padding stays on, so a caller that wants the bare name has to trim it.
    EXPECT_EQ(nameColumn("abc.txt  \t2010.03.07. "), "abc.txt  ");
}

TEST(KeyListing, NameAndDateOrderKeepItemsWithTheirFiles) {
    const QDateTime older(QDate(2009, 1, 1), QTime(12, 0));
    const QDateTime newer(QDate(2011, 1, 1), QTime(12, 0));
    // Same date; by item "k...k.t.." comes before "k...k.txt", by full name after it.
    const QString p = QString(28, 'k');
    // The first name has exactly 32 characters and stays whole. The second has 37 and is cut to 30
    // plus dots. At the 31st character '.' sorts before 'x', which reverses the order of the full
    // names.
    std::vector<KeyFileItem> items = {
        {keyFileItem(p + ".txt", newer, narrow), p + ".txt"},
        {keyFileItem(p + ".txtz.txt", newer, narrow), p + ".txtz.txt"},
        {keyFileItem("alfa.txt", older, narrow), "alfa.txt"},
        {keyFileItem("Beta.txt", newer, narrow), "Beta.txt"},
    };
    EXPECT_EQ(items[1].item.left(32), p + ".t..");
    EXPECT_EQ(names(nameOrder(items, caseless)),
              (QStringList{"alfa.txt", "Beta.txt", p + ".txtz.txt", p + ".txt"}));
    // The older date comes first, so alfa.txt of 2009 leads. The three files of 2011 are then
    // ordered by their item text.
    EXPECT_EQ(names(dateOrder(items, caseless)),
              (QStringList{"alfa.txt", "Beta.txt", p + ".txtz.txt", p + ".txt"}));
    // A cut item keeps 30 characters of its file's name before the dots, so this prefix shows
    // whether a row still belongs to its file.
    for (const KeyFileItem& i : dateOrder(items, caseless)) {
        EXPECT_TRUE(i.item.startsWith(i.fullName.toLower().left(30)));
    }
}
