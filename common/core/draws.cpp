/*
 * Converts week lines and single-draw lines between fixed-column text and numbers, and reads the
 * files that hold them. Both kinds of line start with a four-digit serial followed by
 * three-character slots from column 5, so the same helpers build and parse the two. Weeks read by
 * readWeekFile can go to workingDrawLines, which cuts each into its halves and numbers them anew;
 * readHuzassor takes such a line apart again. Nothing is kept between calls, and both file readers
 * set a size limit when opening.
 */
#include "common/core/draws.h"

#include "common/core/numbers.h"
#include "platform/core/textfile.h"

#include <algorithm>

namespace common {

namespace {

const QString serialPattern = QStringLiteral("0000");
const QString numberPattern = QStringLiteral("00");

// The ertek of the three characters from a column, as an integer variable held it.
int slotNumber(const QString& line, int column) {
    return toInt(ertek(mid(line, column, 3)));
}

template <std::size_t N>
QString numbersText(const std::array<int, N>& numbers) {
    QString text;
    text.reserve(static_cast<qsizetype>(3 * N));
    for (int n : numbers) {
        text += u' ';
        text += formaz(n, numberPattern);
    }
    return text;
}

}  // namespace

QString huzasparText(int serial, const std::array<int, 14>& numbers) {
    return formaz(serial, serialPattern) + numbersText(numbers);
}

QString huzasparText(int serial, const std::array<int, 7>& machine,
                     const std::array<int, 7>& hand) {
    return formaz(serial, serialPattern) + numbersText(machine) + numbersText(hand);
}

int huzasparNumber(const QString& line, int j) {
    if (j < 1 || j > 14) {
        return 0;
    }
    // Columns count from 1 and a slot begins with its blank: j = 8, the first hand number, reads
    // columns 26 to 28.
    return slotNumber(line, 5 + 3 * (j - 1));
}

std::array<int, 14> huzasparNumbers(const QString& line) {
    std::array<int, 14> numbers{};
    for (int j = 1; j <= 14; ++j) {
        numbers[static_cast<std::size_t>(j - 1)] = huzasparNumber(line, j);
    }
    return numbers;
}

QString huzasparHalf(const QString& line, DrawHalf half) {
    // Starting at 6 or 27 skips the blank before the half's first number, which leaves 7 * 3 - 1 =
    // 20 characters.
    return mid(line, half == DrawHalf::Machine ? 6 : 27, 20);
}

QString huzasparRenumbered(const QString& line, int serial) {
    // The text from column 5 already begins with a blank, so none is added here, unlike in
    // huzassorText, whose half comes without one.
    return formaz(serial, serialPattern) + mid(line, 5, 42);
}

QString huzassorText(int serial, const QString& half) {
    return formaz(serial, serialPattern) + u' ' + half;
}

QString huzassorText(int serial, const std::array<int, 7>& numbers) {
    return formaz(serial, serialPattern) + numbersText(numbers);
}

int huzassorNumber(const QString& line, int i) {
    if (i < 1 || i > 7) {
        return 0;
    }
    return slotNumber(line, 5 + 3 * (i - 1));
}

int serialNumber(const QString& text) {
    constexpr int limit = 99999;
    // Two clamped serials differ by at most 199998, well within an int; 123456 becomes 99999.
    return std::clamp(toInt(ertek(text)), -limit, limit);
}

Huzas readHuzassor(const QString& line) {
    Huzas h;
    h.serialText = left(line, 4);
    h.serial = serialNumber(h.serialText);
    for (int i = 1; i <= 7; ++i) {
        h.numbers[static_cast<std::size_t>(i - 1)] = huzassorNumber(line, i);
    }
    return h;
}

bool readDrawRecords(const QString& path, QStringList& records) {
    records.clear();
    platform::TextReader reader;
    // The path may name either kind of file, so the larger limit applies: 1159884 bytes for single
    // draws against 1000000 for weeks.
    if (reader.openWithin(path, std::max(archiveFileLimit, drawFileLimit)) !=
        platform::FileRead::Read) {
        return false;
    }
    do {
        QString record;
        reader.readField(record);
        records.append(record);
    } while (!reader.atEnd());
    return true;
}

std::optional<WeekFile> readWeekFile(const QString& path, bool* tooLarge) {
    platform::TextReader reader;
    if (!reader.openWithin(path, archiveFileLimit, tooLarge)) {
        return std::nullopt;
    }
    // No reader looks past a week's 46 characters: a longer line keeps only what can matter.
    constexpr qsizetype kWeekChars = 256;
    WeekFile file;
    QString week;
    while (reader.readLineField(week, kWeekChars)) {
        file.weeks.append(week);
        if (reader.lastFieldUnclosed()) {
            // The size is taken after the append, so the first line of the file is number 1.
            file.damagedLines.push_back(static_cast<int>(file.weeks.size()));
        }
    }
    // Only empty lines at the end go; one between weeks stays, so that list positions still match
    // line numbers.
    while (!file.weeks.isEmpty() && file.weeks.last().isEmpty()) {
        file.weeks.removeLast();
    }
    // A lone quote on a last line is an empty line as well.
    while (!file.damagedLines.empty() && file.damagedLines.back() > file.weeks.size()) {
        // Numbers past the trimmed weeks would point at no entry. They ascend, so checking the
        // last is enough: with two weeks left, a 3 is dropped and a 2 stays.
        file.damagedLines.pop_back();
    }
    return file;
}

QStringList workingDrawLines(const QStringList& oldLines, Huzasfajta kind, int maxDraws) {
    const int perWeek = kind == Huzasfajta::Both ? 2 : 1;
    // Whole weeks only: 9999 draws at two a week allow 4999 weeks, so of 5000 weeks the first is
    // left out. A negative maxDraws gives no lines.
    const qsizetype maxWeeks = maxDraws < 0 ? 0 : maxDraws / perWeek;
    const qsizetype first = oldLines.size() > maxWeeks ? oldLines.size() - maxWeeks : 0;

    QStringList lines;
    lines.reserve((oldLines.size() - first) * perWeek);
    int counter = 0;
    for (qsizetype k = first; k < oldLines.size(); ++k) {
        const QString& week = oldLines[k];
        // Each test excludes the opposite kind, so Both passes the two of them. The counter rises
        // per line written: the first week gets 0001 and 0002.
        if (kind != Huzasfajta::Hand) {
            lines.append(huzassorText(++counter, huzasparHalf(week, DrawHalf::Machine)));
        }
        if (kind != Huzasfajta::Machine) {
            lines.append(huzassorText(++counter, huzasparHalf(week, DrawHalf::Hand)));
        }
    }
    return lines;
}

}  // namespace common
