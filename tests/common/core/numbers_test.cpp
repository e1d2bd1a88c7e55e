/*
 * Fixes how numbers are read from text, written as text, formatted by pattern and rounded to
 * integers, and how substrings are cut. Many tests run a table of inputs and stream the input, so
 * that a failing row names itself. Two ties between functions matter: ertek and ertekChecked must
 * agree on values that do not overflow, and ertekMid must match ertek applied to mid.
 */
#include "common/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using common::ertek;
using common::ertekChecked;
using common::formaz;
using common::szamszoveg;
using common::szamtext;

// Blanks are dropped wherever they stand, so "1 2" is 12; reading then stops at the first
// character that does not fit, and a dangling exponent is left off: "1e+" is 1. Hex and octal that
// fit 16 bits are signed at that width, so &HFFFF is -1 while &H10000 is 65536, and &HFFFFFFFF is
// -1 again at 32 bits.
TEST(Ertek, ReadsTheNumberAtTheStartAsTheRuntimeDid) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1 2", 12},        {"0 7", 7},     {" -7", -7},
        {"12abc", 12},      {"", 0},        {"1,5", 1},
        {"2,5", 2},         {"abc", 0},     {"-", 0},
        {".", 0},           {"+5", 5},      {".5", 0.5},
        {"-.5", -0.5},      {"1.2.3", 1.2}, {"07", 7},
        {"\t3", 3},         {" 0 5 ", 5},   {"1e3", 1000},
        {"1E3", 1000},      {"1d2", 100},   {"1 e 3", 1000},
        {"1.5e-1", 0.15},   {"1e", 1},      {"1e+", 1},
        {"5e-x", 5},        {"--1", 0},     {"&H1F", 31},
        {"&h1f", 31},       {"&HFFFF", -1}, {"&H10000", 65536},
        {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&O177777", -1},
        {"&H", 0},          {"&X5", 0},     {"&H1G", 1},
        {"12.625", 12.625}, {"1e-999", 0},  {"0.000", 0},
        {"3.", 3},
    };
    for (const Case& c : cases) {
        const auto r = ertekChecked(QString::fromUtf8(c.text));
        EXPECT_FALSE(r.overflow) << c.text;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
        EXPECT_DOUBLE_EQ(ertek(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// ertek alone returns 0 here, the same as for text without a number; the overflow flag of
// ertekChecked tells the two apart. &H100000000 overflows because it needs 33 bits.
TEST(Ertek, OverflowIsReportedAndNeverThrows) {
    for (const char* text : {"1e999", "-1e400", "1 e 9 9 9", "&H100000000", "99999e99999"}) {
        const auto r = ertekChecked(QString::fromUtf8(text));
        EXPECT_TRUE(r.overflow) << text;
        EXPECT_EQ(ertek(QString::fromUtf8(text)), 0.0) << text;
    }
    // The largest double still reads.
    EXPECT_FALSE(ertekChecked("1.7976931348623157e308").overflow);
    EXPECT_EQ(ertek("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// Reading a part in place gives what reading the part as a text gives, for parts of every kind:
// blanks and digits, signs, points, letters, past the end of the text, and long digit runs.
TEST(Ertek, APartReadInPlaceReadsAsThePartAlone) {
    std::mt19937 rng(1250);
    const QString alphabet = QStringLiteral("0123456789      -+.eEdDx&H");
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int size = static_cast<int>(rng() % 30);
        // Even rounds draw from the first 11 characters, the ten digits and a blank, to get long
        // digit runs; odd rounds use the whole alphabet.
        const int kinds = round % 2 == 0 ? 11 : static_cast<int>(alphabet.size());
        for (int i = 0; i < size; ++i) {
            text += alphabet.at(static_cast<qsizetype>(rng() % static_cast<unsigned>(kinds)));
        }
        // Starts run from -2 to 31 and lengths from -2 to 19, while the text has at most 29
        // characters, so a part can begin before the text, run past its end or miss it.
        const int start = static_cast<int>(rng() % 34) - 2;
        const int length = static_cast<int>(rng() % 22) - 2;
        const double expected = ertek(common::mid(text, start, length));
        EXPECT_EQ(common::ertekMid(text, start, length), expected)
            << text.toStdString() << " from " << start << " for " << length;
    }
}

TEST(Ertek, NegativeZeroReadsAsZero) {
    // As doubles, -0.0 and 0.0 compare equal, so the check goes through the text, where a minus
    // sign would show.
    EXPECT_EQ(szamszoveg(ertek("-0")), " 0");
}

// Unlike ertek, which reads 12 from both "1 2" and "12abc", the whole text must be one number
// here. Outer blanks are allowed, inner ones are not, and a number that overflows is refused.
TEST(IsNumeric, AcceptsOnlyAWholeNumber) {
    for (const char* yes : {"7", " 07 ", "-1.5", "1.", ".5", "1E3", "2d-1", "&H1F", "+3"}) {
        EXPECT_TRUE(common::isNumeric(QString::fromUtf8(yes))) << yes;
    }
    for (const char* no : {"", " ", "1 2", "abc", "12abc", ".", "-", "1e", "&H", "1,5", "1e999"}) {
        EXPECT_FALSE(common::isNumeric(QString::fromUtf8(no))) << no;
    }
}

// Both forms keep 15 significant digits, so 0.1 + 0.2 shows as .3 or 0.3. Only szamszoveg puts a
// blank where a minus would stand and drops the zero before the point. Fifteen whole digits still
// print plainly; 1e15 switches to an exponent.
TEST(Szamszoveg, BlankBeforeANumberThatIsNotNegative) {
    struct Case {
        double value;
        const char* str;   // szamszoveg
        const char* cstr;  // szamtext
    };
    const Case cases[] = {
        {5, " 5", "5"},
        {-5, "-5", "-5"},
        {0, " 0", "0"},
        {840, " 840", "840"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {1.5, " 1.5", "1.5"},
        {12.625, " 12.625", "12.625"},
        {0.1 + 0.2, " .3", "0.3"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {2.0 / 3.0, " .666666666666667", "0.666666666666667"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {-1.5e20, "-1.5E+20", "-1.5E+20"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {32768, " 32768", "32768"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(szamszoveg(c.value), QString::fromUtf8(c.str)) << c.value;
        EXPECT_EQ(szamtext(c.value), QString::fromUtf8(c.cstr)) << c.value;
    }
}

// Rounding works on the decimal digits, not the stored binary value: 2.675 is held slightly below
// that, yet must give 02.68. It comes before the test for zero, so 0.4 gives nothing under "##"
// while 0.5 gives 1 under "#". The clock pattern drops the sign and wraps at a day.
TEST(Formaz, EveryPatternOfTheSystem) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        // Zero-padding widens, never cuts.
        {7, "00", "07"},
        {0, "00", "00"},
        {123, "00", "123"},
        {-1, "00", "-01"},
        {5, "000", "005"},
        {1000, "000", "1000"},
        {5, "0000", "0005"},
        {10000, "0000", "10000"},
        {7, "0", "7"},
        {0, "0", "0"},
        // Right-aligned in blanks, never cut.
        {3, "@@", " 3"},
        {123, "@@", "123"},
        {7, "@@@", "  7"},
        {45, "@@@@", "  45"},
        {12345, "@@@@", "12345"},
        {4321, "@@@@@", " 4321"},
        {0, "@@@@", "   0"},
        // No leading zeros; 0 gives nothing.
        {0, "#", ""},
        {0, "##", ""},
        {0, "###", ""},
        {0.4, "##", ""},
        {5, "#", "5"},
        {12, "##", "12"},
        {4999, "###", "4999"},
        // Two decimals, half away from zero on the decimal value.
        {12.625, "00.00", "12.63"},
        {3.125, "00.00", "03.13"},
        {2.675, "00.00", "02.68"},
        {1.005, "00.00", "01.01"},
        {12.0 * 100.0 / 95.0, "00.00", "12.63"},
        {100, "00.00", "100.00"},
        {99.995, "00.00", "100.00"},
        {0.004, "00.00", "00.00"},
        {-3.125, "00.00", "-03.13"},
        {0.5, "#.##", ".5"},
        // Whole numbers round half away from zero too.
        {6.5, "00", "07"},
        {7.5, "00", "08"},
        {2.5, "0", "3"},
        {-2.5, "00", "-03"},
        {0.5, "#", "1"},
        {9.5, "0", "10"},
        // A clock time from seconds.
        {0, "hh:mm:ss", "00:00:00"},
        {45296, "hh:mm:ss", "12:34:56"},
        {3661.4, "hh:mm:ss", "01:01:01"},
        {-61, "hh:mm:ss", "00:01:01"},
        {86400 + 5, "hh:mm:ss", "00:00:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formaz(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
    }
}

// Text that reads as a number is formatted like that number; other text comes back as it is, and a
// null string stays empty instead of turning into 00.
TEST(Formaz, TextArgumentOfACell) {
    EXPECT_EQ(formaz(QString(), "00"), "");
    EXPECT_EQ(formaz(QStringLiteral("7"), "00"), "07");
    EXPECT_EQ(formaz(QStringLiteral("07"), "00"), "07");
    EXPECT_EQ(formaz(QStringLiteral(" 7 "), "00"), "07");
    EXPECT_EQ(formaz(QStringLiteral("35"), "00"), "35");
    EXPECT_EQ(formaz(QStringLiteral("abc"), "00"), "abc");
    EXPECT_EQ(formaz(QStringLiteral("7"), "@@@"), "  7");
    EXPECT_EQ(formaz(QStringLiteral("abcd"), "@@"), "abcd");
}

TEST(ToInt16, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    struct Case {
        double value;
        bool fits;
        int result;
    };
    const Case cases[] = {
        {2.5, true, 2},
        {3.5, true, 4},
        {-2.5, true, -2},
        {-3.5, true, -4},
        {2.4, true, 2},
        {2.6, true, 3},
        {32767, true, 32767},
        {-32768, true, -32768},
        {-32768.5, true, -32768},
        {32767.5, false, 0},
        {32768, false, 0},
        {-32769, false, 0},
        {1e300, false, 0},
        {std::nan(""), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        // A start value that no row expects shows that a refused conversion leaves the target
        // untouched.
        int target = 1234;
        EXPECT_EQ(common::toInt16(c.value, target), c.fits) << c.value;
        EXPECT_EQ(target, c.fits ? c.result : 1234) << c.value;
    }
    EXPECT_EQ(common::roundHalfEven(0.5), 0);
    EXPECT_EQ(common::roundHalfEven(1.5), 2);
    EXPECT_EQ(common::roundHalfEven(-1.5), -2);
    EXPECT_EQ(common::roundHalfEven(100000.5), 100000);
    EXPECT_EQ(common::roundHalfEven(1e30), std::numeric_limits<long long>::max());
}

// Positions count from 1. Position 0 acts as 1 without shortening the length, so mid(t, 0, 2) is
// "ab" and not "a"; a negative count in left gives an empty text.
TEST(Substrings, PastTheEndGiveWhatExists) {
    const QString t = QStringLiteral("abc");
    EXPECT_EQ(common::mid(t, 2), "bc");
    EXPECT_EQ(common::mid(t, 2, 1), "b");
    EXPECT_EQ(common::mid(t, 2, 10), "bc");
    EXPECT_EQ(common::mid(t, 4, 3), "");
    EXPECT_EQ(common::mid(t, 100, 3), "");
    EXPECT_EQ(common::mid(t, 0, 2), "ab");
    EXPECT_EQ(common::mid(QString(), 1, 3), "");
    EXPECT_EQ(common::left(t, 5), "abc");
    EXPECT_EQ(common::left(t, 2), "ab");
    EXPECT_EQ(common::left(t, -1), "");
    EXPECT_EQ(common::right(t, 2), "bc");
    EXPECT_EQ(common::right(t, 9), "abc");
    EXPECT_EQ(common::right(t, 0), "");
}

}  // namespace
