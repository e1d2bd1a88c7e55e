#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace common {

// `huzaspar`: one week of orbex.arh and orbex.old, 46 characters, stored as one quoted line:
// the serial in four digits ("0000"), then the machine draw and the hand draw, each seven times
// a blank and two digits. Number j (1 to 14; 8 to 14 the hand draw) is the ertek of the three
// characters from column 5 + 3(j - 1).
constexpr int huzasparLength = 46;

// `huzassor`: one single draw of orbex.txt, 25 characters, stored as one quoted line: the serial
// in four digits, then seven times a blank and two digits. Number i (1 to 7) is the ertek of the
// three characters from column 5 + 3(i - 1).
constexpr int huzassorLength = 25;

// Start writes at most this many single draws, so that every serial keeps four digits.
constexpr int maxSingleDraws = 9999;

// The most bytes the readers of the draw files take, four times what the files hold: orbex.arh
// and orbex.old hold at most 5000 weeks of 50 bytes (the quoted huzaspar and CR LF), orbex.txt
// at most maxSingleDraws draws of 29 bytes. A larger file is no draw file of the suite.
constexpr qint64 archiveFileLimit = 4LL * 5000 * (huzasparLength + 4);
constexpr qint64 drawFileLimit = 4LL * maxSingleDraws * (huzassorLength + 4);

// The draw kind `huzasfajta`, the index of the main window's option button.
enum class Huzasfajta : int {
    Both = 0,     // "Mindkét húzás": machine draw, then hand draw of every week
    Machine = 1,  // "Csak a gépi húzás"
    Hand = 2,     // "Csak a kézi húzás"
};

// The two halves of a week.
enum class DrawHalf { Machine, Hand };

// --- huzaspar ---------------------------------------------------------------------------------

QString huzasparText(int serial, const std::array<int, 14>& numbers);
QString huzasparText(int serial, const std::array<int, 7>& machine, const std::array<int, 7>& hand);

// Number j (1 to 14) of a week line; 0 for a j outside 1 to 14 or a short line. A value that is
// not whole is rounded half to even, as storing it in an integer did.
int huzasparNumber(const QString& line, int j);
std::array<int, 14> huzasparNumbers(const QString& line);

// The 20 characters of a half without its leading blank: columns 6-25 (machine) or 27-46 (hand),
// what exists of them on a short line.
QString huzasparHalf(const QString& line, DrawHalf half);

// The line with a new serial: "0000" of the serial and columns 5-46, the 42 characters of the
// draws. The narrowing writers renumber their chosen weeks this way.
QString huzasparRenumbered(const QString& line, int serial);

// --- huzassor ---------------------------------------------------------------------------------

// "0000" of the serial, a blank and a half's 20 characters.
QString huzassorText(int serial, const QString& half);
QString huzassorText(int serial, const std::array<int, 7>& numbers);

// The serial of a draw file's line as a number: the ertek of its text, held within +-99999 so
// that the gaps and sums the views take of serials cannot overflow, whatever a foreign file
// holds ("1E99"). A serial of up to five digits keeps its value.
int serialNumber(const QString& text);

// One single draw as its readers take it.
struct Huzas {
    QString serialText;  // columns 1-4, as they stand
    int serial = 0;      // their ertek
    std::array<int, 7> numbers{};
};
Huzas readHuzassor(const QString& line);

// Number i (1 to 7) of a single-draw line; 0 outside 1 to 7 or past the end of the line.
int huzassorNumber(const QString& line, int i);

// --- reading the draw files ------------------------------------------------------------------

// Every record of a draw file, one field read each, with the suite's loop rule: read first, test
// the end after the record. So an existing empty file gives one empty record, a trailing empty
// line one more, and a last line without its line end is read as usual. False (records left
// empty) when the file cannot be opened, or is larger than a draw file can be (not read).
bool readDrawRecords(const QString& path, QStringList& records);

// --- reading the weeks of orbex.arh and orbex.old --------------------------------------------

// The weeks of a week file (orbex.arh, orbex.old) as every reader takes them, Druvan included:
// one week a line, the week's text what a field read gives of that line (its first 256
// characters: no reader looks past the 46 of a week). Empty lines at the end of the file (an
// editor's last line end) are no weeks. A line whose quote its line does not close (a cut or
// hand-edited line) is a damaged week: it keeps its place with what the line holds, so that no
// later week is lost or moved, and its line number is listed.
struct WeekFile {
    QStringList weeks;
    std::vector<int> damagedLines;  // line numbers from 1, ascending
};
// nullopt when the file cannot be opened, or when it is larger than archiveFileLimit: it is then
// not read, and tooLarge says so.
std::optional<WeekFile> readWeekFile(const QString& path, bool* tooLarge = nullptr);

// --- the working draw file ------------------------------------------------------------------

// The lines of orbex.txt for the lines of orbex.old (each as its field read gave it): for each
// week, for each half the draw kind asks for, machine half first, the next serial from 1 on, a
// blank and the half's 20 characters. When the weeks would give more than maxDraws single draws,
// the oldest weeks (the first lines) are left out, so the newest draws stay and serials keep
// four digits. The serials of orbex.old play no part.
QStringList workingDrawLines(const QStringList& oldLines, Huzasfajta kind,
                             int maxDraws = maxSingleDraws);

}  // namespace common
