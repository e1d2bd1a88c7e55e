#pragma once

#include <QString>

namespace common {

// The number at the start of a text, read as the Windows runtime reads it: blanks anywhere
// are ignored, an optional sign, digits, one '.' as the decimal point (whatever the locale),
// an optional exponent with E or D, the prefixes &H and &O; it stops at the first character
// that cannot continue the number and gives 0 when there is none.
struct ErtekResult {
    double value = 0.0;
    bool overflow = false;  // the number does not fit a double ("1e999"): reading it fails
};
ErtekResult ertekChecked(const QString& text);
// The value alone; an overflow gives 0.
double ertek(const QString& text);
// ertek(mid(text, start, length)) without building the part: a part of blanks and digits,
// as the fields of the working file are, is read in place.
double ertekMid(const QString& text, int start, int length);

// True when the whole text, blanks around it aside, is one number (the runtime's numeric
// test): "7", " 07 ", "-1.5", "1E3", "&H1F". The empty text is not a number.
bool isNumeric(const QString& text);

// The text of a number with a leading blank when it is not negative (" 5", "-5", " .5").
QString szamszoveg(double value);
// The text of a number without the blank (CStr on Windows).
QString szamtext(double value);

// The text of a number by a pattern:
//   "00", "000", "0000"  zero-padded to at least that width, never cut ("-01", "10000")
//   "@@", "@@@@", ...    the number's text right-aligned with blanks, never cut
//   "#", "##", "###"     no leading zeros; 0 gives ""
//   "00.00"              two decimals, at least two digits before the point
//   "0.00", "#.##", ...  any other mix of '0' and '#' places, with or without a point
//   "hh:mm:ss"           seconds as a clock time (hours wrap at 24; the sign is dropped)
// Rounding goes half away from zero on the decimal value, taken to 15 significant digits
// (3.125 gives "03.13", 6.5 gives "07", 2.675 gives "02.68").
QString formaz(double value, const QString& pattern);
// A text argument (a cell's text): "" stays "", a number's text is formatted as a number, any
// other text comes back as it was.
QString formaz(const QString& text, const QString& pattern);

// A real stored in a 16-bit integer: rounded half to even (2.5 gives 2, 3.5 gives 4).
// Returns false when it does not fit from -32768 to 32767, and target keeps its value.
bool toInt16(double value, int& target);

// Rounds half to even, for any int range.
long long roundHalfEven(double value);
// A real stored in an int: rounded half to even, clamped to the int range (NaN gives 0).
int toInt(double value);

// Positions count from 1; a start or length past the end gives what exists.
QString mid(const QString& text, int start, int length = -1);
QString left(const QString& text, int length);
QString right(const QString& text, int length);

}  // namespace common
