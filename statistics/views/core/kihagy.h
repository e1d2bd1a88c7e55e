#pragma once

#include "statistics/app/core/tables.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orbex {

// One skip of a number: the draws from the previous draw holding it (serial 0 for the first)
// up to the draw that ended it.
struct Skip {
    int skip = 0;
    int number = 0;
    int serial = 0;
};

struct SkipTables {
    // Number by number (1 to 35), each in file order.
    std::vector<Skip> skips;
    // Element s: how many skips of length s (1 to 100) occurred.
    Table<int, 0, 100> kihagydb;
    // Element m: the longest skip of number m; none when m never occurs.
    std::array<std::optional<int>, 36> maxkihagy{};
    // Element m: the position (from 1) of the last record holding m, 0 when none.
    Table<int, 0, 35> utolsohuzas;
};

// Every skip of every number over the records of orbex.txt.
SkipTables computeSkips(const QStringList& records);

// Puts blanks in front of a text until it is as wide as n sixes in the window's font.
using Kitolt = std::function<QString(const QString& text, int n)>;

// The width of the skip field: two digits, or as many as the longest skip needs, so that
// every line sorts by skip and the serial stays the last field.
int skipFieldWidth(const SkipTables& tables);

// A line of the list by skip: skip, number, the serial of the draw that ended it.
QString skipLine(const Skip& skip, int skipWidth, const Kitolt& kitolt);

// The same lines for many skips: the 70 000 skips of a long archive share a few hundred values,
// so each value's field is formatted and measured once.
class SkipLineMaker {
  public:
    SkipLineMaker(int skipWidth, Kitolt kitolt);
    QString line(const Skip& skip);

  private:
    int skipWidth_;
    Kitolt kitolt_;
    QHash<int, QString> skips_;
    QHash<int, QString> numbers_;
    QHash<int, QString> serials_;
};
// The same skip led by its serial field: the last 6 characters, then the skip and number
// fields (the first 6 + skipWidth characters).
QString serialLine(const QString& skipLine, int skipWidth);
// A skip length and how often it occurred, for each length that did.
QStringList skipCountLines(const SkipTables& tables, const Kitolt& kitolt);
// A number, its longest and its current skip (huzasdb minus its last draw).
QStringList numberLines(const SkipTables& tables, int huzasdb, const Kitolt& kitolt);

}  // namespace orbex
