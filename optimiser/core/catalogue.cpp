/*
 * Loads the catalogue's lines with a size limit, saves them, and reshapes a line for the second
 * view. The flags set while loading tell a missing file from one that exists but was refused.
 */
#include "optimiser/core/catalogue.h"

#include "common/core/numbers.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <QFileInfo>

namespace tomvik {

Catalogue loadCatalogue(const QString& path) {
    Catalogue catalogue;
    platform::TextReader reader;
    const platform::FileRead opened = reader.openWithin(path, kCatalogueLimit);
    if (opened != platform::FileRead::Read) {
        // Anything by that name counts: a folder called ktippek.inf cannot be read either.
        catalogue.unreadable = QFileInfo::exists(path);
        catalogue.tooLarge = opened == platform::FileRead::TooLarge;
        return catalogue;
    }
    do {
        QString line;
        if (!reader.readLine(line)) {
            // A failure part way returns the lines read so far, with counted still false.
            return catalogue;
        }
        catalogue.lines.append(line);
    } while (!reader.atEnd());
    catalogue.counted = true;
    return catalogue;
}

bool saveCatalogue(const QString& path, const QStringList& lines) {
    return platform::writePlainLines(path, lines, platform::Attributes::Reset);
}

// Columns count from 1. The line "a205ABCDxyz" has type "a", hence 10, and count 05; the "2" is
// dropped, and the result is "05_10ABCDxyz".
QString numberCountItem(const QString& line) {
    const QString first = common::left(line, 1);
    const double type = first == QStringLiteral("a") ? 10.0 : common::ertek(first);
    const double count = common::ertek(common::mid(line, 3, 2));
    return common::formaz(count, QStringLiteral("00")) + QStringLiteral("_") +
           common::formaz(type, QStringLiteral("00")) + common::mid(line, 5, 4) +
           common::mid(line, 9);
}

}  // namespace tomvik
