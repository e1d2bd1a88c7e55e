/*
 * Turns the narrowed selection orbex.old into the figures the main window shows. The weeks come
 * from readSelection, go out as text through writeWorkingFile, and readWorkingFile then passes
 * over orbex.txt once, adding to the program-wide tables and building the list items. The order
 * matters, since the lists are drawn from the working file and not from the weeks in memory. The
 * note in elozo7.txt has its own reader and writer, which touch none of the tables.
 */
#include "statistics/main/core/start.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orbex {

namespace {

constexpr int kNumbers = 35;
// Frequencies the numbers-per-frequency list covers: every count a working file can give.
constexpr int kMaxFrequency = 10000;

// A number read into a 16-bit integer: one that does not fit leaves the target as it was.
void assignInt16(int& target, double value) {
    common::toInt16(value, target);
}

// Rounds towards minus infinity, where integer division rounds towards zero: -5 by 10 gives -1, so
// the digit worked out from it is -5 + 10 = 5 and not negative. d must not be 0.
int floorDiv(int n, int d) {
    return static_cast<int>(std::floor(static_cast<double>(n) / d));
}

QString twoDigits(int n) {
    return common::formaz(n, QStringLiteral("00"));
}

}  // namespace

// An unopened, an oversized and an empty file all give nullopt; a caller that has to tell them
// apart must pass tooLarge and look at it first.
std::optional<common::WeekFile> readSelection(const platform::UserFolder& folder, bool* tooLarge) {
    std::optional<common::WeekFile> selection =
        common::readWeekFile(folder.programFile(QStringLiteral("orbex.old")), tooLarge);
    // A file without a single week is no selection either.
    if (selection && selection->weeks.isEmpty()) {
        return std::nullopt;
    }
    return selection;
}

bool writeWorkingFile(const platform::UserFolder& folder, const QStringList& draws) {
    const QString path = folder.programFile(QStringLiteral("orbex.txt"));
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    if (!writer.isOpen()) {
        return false;
    }
    for (const QString& draw : draws) {
        writer.writeQuoted(draw);
    }
    return writer.commit();
}

// Adds to the tables without clearing them, so a second call on the same tables would count each
// draw twice. If the file does not open, the loop is skipped and the lists are still built from
// the tables as they stand.
StartLists readWorkingFile(const platform::UserFolder& folder, ProgramTables& tables) {
    std::array<int, kNumbers + 1> lastDraw{};
    std::array<int, 11> lastDigit{};
    std::array<int, 11> decade{};
    std::vector<int> perFrequency(kMaxFrequency + 1, 0);
    long long even = 0;
    long long odd = 0;

    StartLists lists;
    platform::TextReader reader;
    if (reader.openWithin(folder.programFile(QStringLiteral("orbex.txt")), common::drawFileLimit,
                          nullptr)) {
        QString line;
        // Kept outside the loops: a field whose value does not fit 16 bits leaves n alone, so the
        // number before it is used again.
        int n = 0;
        do {
            reader.readField(line);
            ++tables.huzasdb;
            const QString serialText = common::left(line, 4);
            int serial = 0;
            assignInt16(serial, common::ertekMid(line, 1, 4));
            QString item = serialText;
            item.reserve(25);
            for (int i = 1; i <= 7; ++i) {
                const int start = 5 + 3 * (i - 1);
                // The field in place, as far as the line reaches; its last two characters go
                // into the list item.
                const QStringView field =
                    QStringView(line)
                        .sliced(std::min<qsizetype>(start - 1, line.size()))
                        .first(std::min<qsizetype>(
                            3, std::max<qsizetype>(0, line.size() - (start - 1))));
                assignInt16(n, common::ertekMid(line, start, 3));
                tables.huzasszamok.set(i, n);
                const int tens = floorDiv(n, 10);
                const int digit = n - 10 * tens;
                if (digit >= 0 && digit <= 10) {
                    ++lastDigit[static_cast<std::size_t>(digit)];
                }
                if (tens >= 0 && tens <= 10) {
                    ++decade[static_cast<std::size_t>(tens)];
                }
                if (floorDiv(n, 2) * 2 == n) {
                    ++even;
                } else {
                    ++odd;
                }
                if (n >= 0 && n <= kNumbers) {
                    // A later line overwrites an earlier one, so the last draw holding n remains;
                    // 0 stays for a number not drawn.
                    lastDraw[static_cast<std::size_t>(n)] = serial;
                }
                tables.gyakorisag.add(n, 1);
                item += QLatin1Char(' ');
                item += field.size() > 2 ? field.last(2) : field;
            }
            for (int i = 1; i <= 6; ++i) {
                for (int j = i + 1; j <= 7; ++j) {
                    // One key for two numbers: 7 and 23 give 7 * 100 + 23 = 723. The order on the
                    // line counts, as 23 before 7 would give 2307. Seven numbers make 21 such
                    // pairs.
                    const long long key =
                        static_cast<long long>(tables.huzasszamok[i]) * 100 + tables.huzasszamok[j];
                    tables.pardb.add(key, 1);
                    tables.parutolso.set(key, serialText);
                }
            }
            lists.List5.append(item);
        } while (!reader.atEnd());
    }

    const QString gap = QStringLiteral("  ");
    const QString wide = QStringLiteral("@@@@");
    for (int n = 1; n <= kNumbers; ++n) {
        const QString nn = twoDigits(n);
        const QString last = common::formaz(lastDraw[static_cast<std::size_t>(n)], wide);
        const QString freq = common::formaz(tables.gyakorisag[n], wide);
        // The value leads in List1 and List2, which the window sorts; the number leads in List4
        // and List3, which keep this loop's order.
        lists.List1.append(last + gap + nn);
        lists.List4.append(nn + gap + last);
        lists.List2.append(freq + gap + nn);
        lists.List3.append(nn + gap + freq);
    }
    for (int d = 0; d <= 9; ++d) {
        lists.List6.append(twoDigits(d) + gap +
                           common::formaz(lastDigit[static_cast<std::size_t>(d)], wide));
    }
    for (int d = 0; d <= 3; ++d) {
        const int to = d == 3 ? 35 : 10 * d + 9;
        lists.List7.append(twoDigits(10 * d) + QStringLiteral(" - ") + twoDigits(to) + gap +
                           common::formaz(decade[static_cast<std::size_t>(d)], wide));
    }
    lists.evenCaption = common::szamszoveg(static_cast<double>(even));
    lists.oddCaption = common::szamszoveg(static_cast<double>(odd));

    for (int n = 1; n <= kNumbers; ++n) {
        const int c = tables.gyakorisag[n];
        if (c >= 0 && c <= kMaxFrequency) {
            // Counts the numbers that share a frequency: if three numbers were drawn 12 times
            // each, entry 12 becomes 3. Numbers not drawn land in entry 0, which the listing below
            // leaves out by starting at 1.
            ++perFrequency[static_cast<std::size_t>(c)];
        }
    }
    for (int c = 1; c <= kMaxFrequency; ++c) {
        const int count = perFrequency[static_cast<std::size_t>(c)];
        if (count != 0) {
            lists.List8.append(common::formaz(c, wide) + common::formaz(count, wide));
        }
    }
    return lists;
}

std::optional<QString> readNote(const platform::UserFolder& folder, bool* tooLarge) {
    // The note is one line of a text box.
    constexpr qint64 kNoteLimit = 64 * 1024;
    platform::TextReader reader;
    if (!reader.openWithin(folder.programFile(QStringLiteral("elozo7.txt")), kNoteLimit,
                           tooLarge)) {
        return std::nullopt;
    }
    QString note;
    reader.readLine(note);
    return note;
}

bool writeNote(const platform::UserFolder& folder, const QString& note) {
    const QString path = folder.programFile(QStringLiteral("elozo7.txt"));
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path);
    if (!writer.isOpen()) {
        return false;
    }
    writer.writePlain(note);
    return writer.commit();
}

}  // namespace orbex
