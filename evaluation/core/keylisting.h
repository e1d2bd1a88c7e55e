#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace druvan {

// One listed key file: the item the list shows and the file's name as the folder spells it.
// The two always travel together, so every order of the items is an order of the names too.
struct KeyFileItem {
    QString item;
    QString fullName;
};

// The width of a text in the window's font, in twips.
using TextWidth = std::function<int(const QString&)>;

// The widest name column the list shows, in twips.
inline constexpr int kNameColumnTwips = 2445;
// Files listed at most.
inline constexpr int kMaxListedFiles = 32737;

// The 12-character date of an item: "yyyy.MM.dd. ", whatever the locale.
QString itemDate(const QDateTime& modified);

// The widest name column for a list whose text layout sets tab stops every stopTwips: the
// column ends before the last stop within kNameColumnTwips, so that every row's tab reaches the
// same stop and the dates stand in one column.
int nameColumnLimit(double stopTwips, double twipsPerPixel);

// The item of a key file: its name in lower case padded or cut to fit in limitTwips (a cut name
// ends in ".."), a tab and the date.
QString keyFileItem(const QString& fileName, const QDateTime& modified, const TextWidth& width,
                    int limitTwips = kNameColumnTwips);

// The name column of an item: the item without its tab and date.
QString nameColumn(const QString& item);

// A first field that holds seven key numbers: 20 characters once trimmed, the third a blank.
bool isSevenNumberField(const QString& field);

// The seven-number key files of a folder (*.txt, in the listing's alphabetical order), each
// tested by the first field of its first line only, read capped.
std::vector<KeyFileItem> listKeyFiles(const QString& folder, const TextWidth& width,
                                      int limitTwips = kNameColumnTwips);

// The orders of the sorted lists, by their one comparison (negative, 0, positive); equal items
// keep their listing order.
using ItemCompare = std::function<int(const QString&, const QString&)>;
std::vector<KeyFileItem> nameOrder(std::vector<KeyFileItem> items, const ItemCompare& compare);
// Oldest first, equal dates by item.
std::vector<KeyFileItem> dateOrder(std::vector<KeyFileItem> items, const ItemCompare& compare);

}  // namespace druvan
