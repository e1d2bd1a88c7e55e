/*
 * Lists the key files of a folder and builds the text item of each: a name column, a tab and a
 * 12-character date. listKeyFiles filters the files by their first field, and keyFileItem fits the
 * name with the caller's width function. nameColumn and dateOrder cut items by character count, so
 * the date must keep its length.
 */
#include "evaluation/core/keylisting.h"

#include "common/core/numbers.h"
#include "evaluation/core/keyline.h"
#include "platform/core/cp1250.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace druvan {

namespace {

QString padOrCut(const QString& text, int length) {
    if (text.size() >= length) {
        return text.left(length);
    }
    return text + QString(length - text.size(), u' ');
}

QString firstField(const QString& path) {
    QString line;
    if (!platform::readFirstLine(path, line)) {
        return QString();
    }
    // The line goes back to bytes because the reader works on bytes; its first field is then split
    // off by the same readField that reads whole key files.
    platform::TextReader reader = platform::TextReader::fromBytes(platform::encodeCp1250(line));
    QString field;
    reader.readField(field);
    return field;
}

bool isExcluded(const QString& lowerName) {
    return lowerName == u"orbex3.txt" || lowerName == u"orbex4.txt" || lowerName == u"orbex5.txt";
}

}  // namespace

QString itemDate(const QDateTime& modified) {
    // An invalid time formats as an empty text and is padded to 12 blanks, so the item keeps its
    // layout.
    return padOrCut(modified.toString(QStringLiteral("yyyy.MM.dd. ")), 12);
}

int nameColumnLimit(double stopTwips, double twipsPerPixel) {
    // With stops every 720 twips and 15 twips per pixel, 2445 / 720 gives 3 whole stops and a
    // limit of 3 * 720 - 15 = 2145. The pixel taken off keeps the name short of the stop.
    const auto stops = static_cast<int>(kNameColumnTwips / stopTwips);
    if (stops < 1) {
        return kNameColumnTwips;
    }
    return static_cast<int>(stops * stopTwips - twipsPerPixel);
}

QString keyFileItem(const QString& fileName, const QDateTime& modified, const TextWidth& width,
                    int limitTwips) {
    const QString lower = fileName.toLower();
    QString column = padOrCut(lower, 32);
    if (lower.size() > 32) {
        column.replace(30, 2, QStringLiteral(".."));
    }
    int k = 0;
    // Each round cuts afresh from the full name, one character shorter, so a short name loses its
    // padding first. At k = 30 two characters are left and are taken whatever their width.
    while (k < 30 && width(column) > limitTwips) {
        ++k;
        column = padOrCut(lower, 32 - k);
    }
    // A 12-character name at k = 10 still ends in blanks: only padding went, and no dots are due.
    if (k > 0 && column.right(2) != QStringLiteral("  ")) {
        column.replace(column.size() - 2, 2, QStringLiteral(".."));
    }
    return column + u'\t' + itemDate(modified);
}

QString nameColumn(const QString& item) {
    // The tab and the 12 characters of the date make 13.
    return item.left(item.size() - 13);
}

bool isSevenNumberField(const QString& field) {
    const QString trimmed = trimBlanks(field);
    // The size test must come first, since it keeps at(2) in range.
    return trimmed.size() == 20 && trimmed.at(2) == u' ';
}

std::vector<KeyFileItem> listKeyFiles(const QString& folder, const TextWidth& width,
                                      int limitTwips) {
    std::vector<KeyFileItem> items;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (static_cast<int>(items.size()) >= kMaxListedFiles) {
            break;
        }
        const QString name = file.fileName();
        if (isExcluded(name.toLower())) {
            continue;
        }
        if (!isSevenNumberField(firstField(file.filePath()))) {
            continue;
        }
        items.push_back({keyFileItem(name, file.lastModified(), width, limitTwips), name});
    }
    return items;
}

std::vector<KeyFileItem> nameOrder(std::vector<KeyFileItem> items, const ItemCompare& compare) {
    std::stable_sort(items.begin(), items.end(), [&](const KeyFileItem& a, const KeyFileItem& b) {
        return compare(a.item, b.item) < 0;
    });
    return items;
}

std::vector<KeyFileItem> dateOrder(std::vector<KeyFileItem> items, const ItemCompare& compare) {
    std::stable_sort(items.begin(), items.end(), [&](const KeyFileItem& a, const KeyFileItem& b) {
        // With the date in front, the comparison meets year, month and day before the name.
        return compare(a.item.right(12) + a.item, b.item.right(12) + b.item) < 0;
    });
    return items;
}

}  // namespace druvan
