#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orbex {

// The key files of the number grids (ykulcs.txt, xkulcs.txt) and the marking files: plain
// lines of two-digit numbers, each followed by a blank.

// The numbers whose flag is 1, from 1 to 35 ascending; flags holds indexes 0 to 35.
template <class Flags>
std::vector<int> flaggedNumbers(const Flags& flags) {
    std::vector<int> numbers;
    for (int n = 1; n <= 35; ++n) {
        if (flags[static_cast<std::size_t>(n)] == 1) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// "Létrehoz": the file made anew with one line of the numbers; false when it cannot be written
// (the old file then stays as it was).
bool createKeyFile(const QString& path, const std::vector<int>& numbers);
// "Bővít": one line added at the end; a missing file is created.
bool appendKeyLine(const QString& path, const std::vector<int>& numbers);
// Every field of the file in file order; nullopt when it cannot be opened, or when it is larger
// than a key file can be (common::keyFileLimit: not read; tooLarge says so).
std::optional<QStringList> readKeyFields(const QString& path, bool* tooLarge = nullptr);
// True for a file larger than a key file can be, to which nothing is added.
bool keyFileTooLarge(const QString& path);
// The file rewritten with the lines given (an empty list leaves an empty file).
bool rewriteKeyFile(const QString& path, const QStringList& lines);

// The "Db" message: the file's text, szamszoveg of the count and " db. !".
QString keyCountMessage(const QString& fileText, int count);

// A marking file: exactly one line, the numbers given (no pool number: an empty line). The
// file chosen in the dialog is replaced; false when it cannot be written.
bool writeMarkingFile(const QString& path, const std::vector<int>& numbers);
// "Hiba a <name> mentésekor - sikertelen mentés !", for every file of the number grids.
QString markingSaveFailedMessage(const QString& name);
// The numbers of every field taken as a key line, the whole numbers 1 to 35 only; flag 1 each.
std::vector<int> markedByFields(const QStringList& fields);

}  // namespace orbex
