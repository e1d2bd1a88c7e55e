#pragma once

#include <QString>
#include <QStringList>

namespace tomvik {

// The catalogue of key descriptions as loading found it. counted is false when the file was
// missing or a read failed: the window then leaves its line count empty. Only a missing file is
// an empty catalogue; one that exists but cannot be read is unreadable, and must never be
// written over with what the window holds.
// A file far beyond what the catalogue holds (its second view has room for 1000 lines) is
// unreadable too, and tooLarge: it is refused unread.
struct Catalogue {
    QStringList lines;
    bool counted = false;
    bool unreadable = false;
    bool tooLarge = false;
};
inline constexpr qint64 kCatalogueLimit = 1024 * 1024;
Catalogue loadCatalogue(const QString& path);

// Writes the lines through a temporary file; false (old file untouched) on any failure.
bool saveCatalogue(const QString& path, const QStringList& lines);

// The item of the second view: the number count "00", "_", the type "00" (column 1: "a" is 10,
// a digit its value, anything else 0), columns 5 to 8 and the free text; column 2 left out.
QString numberCountItem(const QString& line);

}  // namespace tomvik
