/*
 * Tells, for each window class it knows, which character of a heading stands over which characters
 * of the rows below it. headingsOf finds the class by dynamic_cast and fills a list through over,
 * using the small builders for layouts that several headings share. The positions are indexes into
 * the captions and row texts, counted from 0, so a changed caption or row format needs its numbers
 * changed here too. The result points at the window's own labels and lists and must not outlive
 * the window.
 */
#include "tests/captions/windowheadings.h"

#include "statistics/coverage/kiertekel.h"
#include "statistics/views/interval.h"
#include "statistics/views/intot.h"
#include "statistics/views/szamveg.h"
#include "statistics/views/terkep.h"

namespace captiontest {

namespace {

using Digits = std::vector<std::pair<int, RowSpan>>;

// "0000" over the serial at the row's start, from heading character `first` on.
void serial(Digits& digits, int first) {
    // The heading may start later than the row: with first = 1, heading characters 1 to 4 stand
    // over row characters 0 to 3.
    for (int i = 0; i < 4; ++i) {
        digits.emplace_back(first + i, character(i));
    }
}

// "0000   0 1 2 ...": the serial, then group k's count under digit k at 7 + 2k in both.
Digits groupCounts(int groups) {
    // For 10 groups the digits run from character 7 to character 25, and heading and row share the
    // same index.
    Digits digits;
    serial(digits, 0);
    for (int k = 0; k < groups; ++k) {
        digits.emplace_back(7 + 2 * k, character(7 + 2 * k));
    }
    return digits;
}

// Callers pass either a list or a label of rows and null for the other; the addresses are stored,
// so heading must be a member of the window and not a temporary.
void over(std::vector<HeadingOver>& headings, const QString& name, const controls::Label& heading,
          const controls::ListBox* list, const controls::Label* rows, const Digits& digits) {
    headings.push_back({name, &heading, list, rows, digits});
}

void terkepHeadings(std::vector<HeadingOver>& h, const orbex::terkep& w) {
    // Number k's mark follows the serial and a blank: character 4 + k.
    Digits units;
    // Heading and row differ by two characters: number 1 is heading character 7 over row character
    // 5, number 35 is 41 over 39.
    for (int k = 1; k <= 35; ++k) {
        units.emplace_back(6 + k, character(4 + k));
    }
    // Row characters 14, 24 and 34 are the marks of numbers 10, 20 and 30 by the same 4 + k. The
    // places in the heading follow no such step and are listed one by one.
    const Digits tens = {{23, character(14)}, {40, character(24)}, {56, character(34)}};
    over(h, QStringLiteral("terkep.Label1(1)"), w.Label1[1], &w.List1, nullptr, units);
    over(h, QStringLiteral("terkep.Label1(0)"), w.Label1[0], &w.List1, nullptr, units);
    over(h, QStringLiteral("terkep.Label2(1)"), w.Label2[1], &w.List1, nullptr, tens);
    over(h, QStringLiteral("terkep.Label2(0)"), w.Label2[0], &w.List1, nullptr, tens);
}

void intotHeadings(std::vector<HeadingOver>& h, const orbex::intot& w) {
    // Row k's count (column k's) is the row's character 5 + 2k.
    Digits names;
    serial(names, 1);
    Digits units;
    Digits columns;
    serial(columns, 1);
    // Names and columns use the same index above and below, 7 for k = 1. The units sit four
    // characters further on in their own heading and start at k = 2: character 13 over row
    // character 9, up to 23 over 19.
    for (int k = 1; k <= 7; ++k) {
        names.emplace_back(5 + 2 * k, character(5 + 2 * k));
        if (k >= 2) {
            units.emplace_back(9 + 2 * k, character(5 + 2 * k));
        }
        if (k <= 5) {
            columns.emplace_back(5 + 2 * k, character(5 + 2 * k));
        }
    }
    over(h, QStringLiteral("intot.Label1(0)"), w.Label1[0], &w.List1, nullptr, names);
    over(h, QStringLiteral("intot.Label1(3)"), w.Label1[3], &w.List1, nullptr, names);
    over(h, QStringLiteral("intot.Label2(0)"), w.Label2[0], &w.List1, nullptr, units);
    over(h, QStringLiteral("intot.Label2(3)"), w.Label2[3], &w.List1, nullptr, units);
    over(h, QStringLiteral("intot.Label1(2)"), w.Label1[2], &w.List3, nullptr, columns);
    over(h, QStringLiteral("intot.Label1(4)"), w.Label1[4], &w.List3, nullptr, columns);
    // The runs: one field a row (a column) under its name.
    Digits rowNames;
    Digits rowUnits;
    // The first gap is 3 and the later ones 4, so the places are listed. Runs may have one digit
    // or several, which is why field(k) is used here and not a fixed character.
    const int nameAt[] = {3, 6, 10, 14, 18, 22, 26};
    for (int k = 0; k < 7; ++k) {
        rowNames.emplace_back(nameAt[k], field(k));
        if (k >= 1) {
            rowUnits.emplace_back(nameAt[k] + 1, field(k));
        }
    }
    Digits columnNames;
    for (int k = 0; k < 5; ++k) {
        // Heading characters 4, 8, 12, 16 and 20 stand over the first to the fifth run.
        columnNames.emplace_back(4 + 4 * k, field(k));
    }
    over(h, QStringLiteral("intot.Label1(1)"), w.Label1[1], nullptr, &w.Label3, rowNames);
    over(h, QStringLiteral("intot.Label2(1)"), w.Label2[1], nullptr, &w.Label3, rowUnits);
    over(h, QStringLiteral("intot.Label2(2)"), w.Label2[2], nullptr, &w.Label5, columnNames);
}

void kiertekelHeadings(std::vector<HeadingOver>& h, const orbex::kiertekel& w) {
    // "  7     6 ... 0": the k-th count of a line, however many digits it has.
    Digits counts;
    // The gaps alternate between 6 and 5 characters. The counts go from 7 down to 0, so field 0
    // stands under the 7 at character 2 and field 7 under the 0 at character 41.
    const int digitAt[] = {2, 8, 13, 19, 24, 30, 35, 41};
    for (int k = 0; k < 8; ++k) {
        counts.emplace_back(digitAt[k], field(k));
    }
    over(h, QStringLiteral("kiertekel.Label6"), w.Label6, &w.List5, nullptr, counts);
}

}  // namespace

// A window of any other class gets an empty list, and misalignedColumns then reports nothing for
// it.
std::vector<HeadingOver> headingsOf(const QWidget& window) {
    std::vector<HeadingOver> headings;
    if (const auto* w = dynamic_cast<const orbex::terkep*>(&window)) {
        terkepHeadings(headings, *w);
    } else if (const auto* w = dynamic_cast<const orbex::szamveg*>(&window)) {
        over(headings, QStringLiteral("szamveg.Label1"), w->Label1, &w->List1, nullptr,
             groupCounts(10));
        over(headings, QStringLiteral("szamveg.Label2"), w->Label2, &w->List1, nullptr,
             groupCounts(10));
    } else if (const auto* w = dynamic_cast<const orbex::interval*>(&window)) {
        over(headings, QStringLiteral("interval.Label1"), w->Label1, &w->List1, nullptr,
             groupCounts(4));
        over(headings, QStringLiteral("interval.Label4"), w->Label4, &w->List1, nullptr,
             groupCounts(4));
    } else if (const auto* w = dynamic_cast<const orbex::intot*>(&window)) {
        intotHeadings(headings, *w);
    } else if (const auto* w = dynamic_cast<const orbex::kiertekel*>(&window)) {
        kiertekelHeadings(headings, *w);
    }
    return headings;
}

}  // namespace captiontest
