/*
 * Reads numbers out of text, writes numbers as text, rounds them and cuts strings by positions
 * that count from 1. Reading rests on ertekChecked: ertek wraps it, ertekMid falls back on it and
 * isNumeric asks it about overflow. For writing, plainNumber gives the shortest plain text, while
 * formaz chooses between a clock time, aligned text and a digit pattern, the last by way of
 * parseDigitPattern, digitFormat and roundedDecimal. Both ways take fractions from the 15
 * significant digits of decimalDigits, so they agree on what a value's decimals are. The functions
 * share no state.
 */
#include "common/core/numbers.h"

#include <algorithm>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace common {

namespace {

// ertekChecked skips only these three characters inside a number.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Gives -1 for a character that is no hex digit. Callers also compare the result with their radix,
// so octal can use it too and refuses 8 or F.
int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    const char u = upper(c);
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

int hexValue(QChar c) {
    if (isDigit(c)) {
        return c.unicode() - u'0';
    }
    const char16_t u = c.toUpper().unicode();
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// &H and &O numbers are 16-bit when they fit 16 bits, else 32-bit, as the runtime typed them:
// "&HFFFF" is -1 and "&H10000" is 65536.
ErtekResult radixNumber(const std::string& s, std::size_t pos, int radix) {
    ErtekResult r;
    std::uint64_t v = 0;
    // Stops at the first character that is no digit of the radix, so "&H1G" is 1 and "&H" alone is
    // 0.
    for (; pos < s.size(); ++pos) {
        const int d = hexValue(s[pos]);
        if (d < 0 || d >= radix) {
            break;
        }
        v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        // Tested after every digit, so v fits 32 bits before each multiplication and the 64-bit
        // arithmetic cannot wrap.
        if (v > 0xFFFFFFFFull) {
            r.overflow = true;
            return r;
        }
    }
    if (v <= 0xFFFFull) {
        // Going through the unsigned type of the same width lets the top bit become the sign:
        // 0x8000 gives -32768, and in the branch below 0xFFFFFFFF gives -1.
        r.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    } else {
        r.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    return r;
}

// A whole number below 10^15 is written with all its digits, as it stands.
bool isSmallWhole(double value) {
    // The bound also keeps the callers' cast to long long in range; infinity and NaN fail this
    // first comparison.
    return std::fabs(value) < 1e15 && std::trunc(value) == value;
}

// The 15 significant digits of |value| and its decimal exponent: value = 0.d1d2... x 10^(exp+1),
// that is d1.d2d3... x 10^exp. Returns false for 0.
bool decimalDigits(double value, std::string& digits, int& exponent) {
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value)) {
        return false;
    }
    std::array<char, 64> buf{};
    // One digit before the point and 14 after it make 15 significant digits. Rounding to them
    // hides the binary error: the double nearest 2.675 lies slightly below it, yet gives
    // 267500000000000 with exponent 0.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, 14);
    const std::string text(buf.data(), res.ptr);  // d.ddddddddddddddde+XX
    const auto e = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits.push_back(text[i]);
        }
    }
    // The exponent belongs to the rounded digits: 999999999999999.9 gives 100000000000000 with
    // exponent 15, not 14.
    exponent = std::stoi(text.substr(e + 1));
    return true;
}

// The plain text of |value| as the runtime printed numbers: up to 15 significant digits,
// no trailing zeros, exponent form below 1E-04 and from 1E+15 on.
QString plainNumber(double value, bool leadingZero) {
    // The sign is dropped on every path here; szamszoveg and szamtext write it themselves.
    if (isSmallWhole(value)) {
        return QString::number(std::llabs(static_cast<long long>(value)));
    }
    std::string digits;
    int exp = 0;
    if (!decimalDigits(value, digits, exp)) {
        return QStringLiteral("0");
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out;
    // 0.0001 has exponent -4 and is still written plainly, while 0.00001 becomes 1E-05, its
    // exponent padded to two digits.
    if (exp >= 15 || exp < -4) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exp < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exp));
        if (e.size() < 2) {
            e.insert(e.begin(), '0');
        }
        out += e;
    } else if (exp < 0) {
        out = leadingZero ? "0." : ".";
        // 0.05 has exponent -2, so one zero goes between the point and the digit 5.
        out += std::string(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    } else {
        const auto intLen = static_cast<std::size_t>(exp + 1);
        // Puts back zeros cut above that stand before the point: a value a hair under 100 rounds
        // to the digit 1 with exponent 2 and must come out as 100.
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// |value| rounded half away from zero to `decimals` places on its decimal value (its 15
// significant digits), as integer digits and fraction digits.
void roundedDecimal(double value, int decimals, std::string& intPart, std::string& fracPart) {
    std::string digits;
    int exp = 0;
    intPart.clear();
    // Filled before the early returns, so whole numbers still get all their decimals. Zero keeps
    // an empty integer part, which is how "#" can give an empty text.
    fracPart.assign(static_cast<std::size_t>(decimals), '0');
    if (isSmallWhole(value)) {
        if (value != 0.0) {
            intPart = std::to_string(std::llabs(static_cast<long long>(value)));
        }
        return;
    }
    if (!decimalDigits(value, digits, exp)) {
        return;
    }
    // Fixed-point digits: position 0 is the units place of 10^exp's leading digit.
    // Build the full digit string with the point after `point` digits.
    std::string all;
    int point = 0;
    if (exp >= 0) {
        all = digits;
        point = exp + 1;
        if (static_cast<int>(all.size()) < point) {
            all.append(static_cast<std::size_t>(point - static_cast<int>(all.size())), '0');
        }
    } else {
        // 0.05 has exponent -2 and becomes "00500...": the first zero is the units digit, the
        // second the tenths.
        all = std::string(static_cast<std::size_t>(-exp), '0') + digits;  // leading "0" units
        point = 1;
    }
    const int keep = point + decimals;
    if (static_cast<int>(all.size()) < keep) {
        all.append(static_cast<std::size_t>(keep - static_cast<int>(all.size())), '0');
    }
    // The first dropped digit alone decides. For 3.125 to two places, keep is 3 and all[3] is '5',
    // so 312 becomes 313, read as 3.13.
    const bool up =
        static_cast<int>(all.size()) > keep && all[static_cast<std::size_t>(keep)] >= '5';
    all.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front: 9.96 to one place turns 99 into 00, then into 100, and
        // moving the point gives 10.0.
        if (i < 0) {
            all.insert(all.begin(), '1');
            ++point;
        }
    }
    intPart = all.substr(0, static_cast<std::size_t>(point));
    fracPart = all.substr(static_cast<std::size_t>(point));
    const auto nz = intPart.find_first_not_of('0');
    // Leading zeros go, since digitFormat writes back as many as the pattern asks for.
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

bool isAll(const QString& s, QChar c) {
    if (s.isEmpty()) {
        return false;
    }
    for (QChar x : s) {
        if (x != c) {
            return false;
        }
    }
    return true;
}

QString clockTime(double seconds) {
    // Rounds to whole seconds before splitting, so 59.6 gives 00:01:00 and the seconds never show
    // 60.
    const long long total = static_cast<long long>(std::llround(std::fabs(seconds)));
    const long long s = total % 60;
    const long long m = total / 60 % 60;
    const long long h = total / 3600 % 24;
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

// A pattern of digit places: '0' places are always written, '#' places only when needed.
struct DigitPattern {
    int intZeros = 0;  // '0' places before the point: the least count of integer digits
    int fracZeros = 0;
    int fracPlaces = 0;  // every place after the point
    bool valid = false;
};

DigitPattern parseDigitPattern(const QString& pattern) {
    DigitPattern p;
    bool afterPoint = false;
    for (QChar c : pattern) {
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++p.fracPlaces;
                // Zeros after the point are written up to the last '0' place.
                if (c == u'0') {
                    p.fracZeros = p.fracPlaces;
                }
            } else if (c == u'0') {
                ++p.intZeros;
            }
        } else {
            // A second point also ends here. valid is still false, which makes formaz fall back to
            // szamtext.
            return p;
        }
    }
    p.valid = !pattern.isEmpty();
    return p;
}

QString digitFormat(double value, const DigitPattern& p) {
    std::string intPart;
    std::string fracPart;
    roundedDecimal(value, p.fracPlaces, intPart, fracPart);
    // Only zeros in '#' places after the last '0' place may go: by "0.0#", 1.5 stays 1.5 and 2 is
    // written 2.0.
    while (static_cast<int>(fracPart.size()) > p.fracZeros && fracPart.back() == '0') {
        fracPart.pop_back();
    }
    if (static_cast<int>(intPart.size()) < p.intZeros) {
        intPart.insert(0, static_cast<std::size_t>(p.intZeros) - intPart.size(), '0');
    }
    // The sign follows the digits written, not the value: -0.001 by "0.00" gives 0.00 without a
    // minus.
    const bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                      fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) {
        out += '.';
        out += fracPart;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString rightAlign(const QString& text, qsizetype width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

}  // namespace

// Strips the blanks, collects sign, significant digits and exponent, then converts them with
// whole-number arithmetic or from_chars. As blanks go first, "1 2" reads as 12.
ErtekResult ertekChecked(const QString& text) {
    // Numbers are ASCII: a blank-free copy up to the first other character is all that counts.
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (isBlank(c)) {
            continue;
        }
        if (c.unicode() > 0x7F) {
            break;
        }
        s.push_back(static_cast<char>(c.unicode()));
    }
    const auto size = s.size();
    // The prefix is looked for before a sign, so "-&H1F" has no digit where one is needed and
    // gives 0.
    if (size >= 2 && s[0] == '&') {
        const char k = upper(s[1]);
        if (k == 'H') {
            return radixNumber(s, 2, 16);
        }
        if (k == 'O') {
            return radixNumber(s, 2, 8);
        }
        return {};
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < size && (s[pos] == '-' || s[pos] == '+')) {
        negative = s[pos] == '-';
        ++pos;
    }
    std::string mantissa;
    int intDigits = 0;  // significant digits before the point
    bool anyDigit = false;
    for (; pos < size && isDigit(s[pos]); ++pos) {
        anyDigit = true;
        // Leading zeros stay out of the mantissa, so its length counts significant digits and
        // "000123" passes the 15-digit test below.
        if (mantissa.empty() && s[pos] == '0') {
            continue;
        }
        mantissa.push_back(s[pos]);
        ++intDigits;
    }
    int leadingFracZeros = 0;
    bool fraction = false;
    if (pos < size && s[pos] == '.') {
        ++pos;
        for (; pos < size && isDigit(s[pos]); ++pos) {
            anyDigit = true;
            fraction = true;
            // Zeros between the point and the first significant digit only move the scale; later
            // zeros belong to the mantissa.
            if (mantissa.empty() && s[pos] == '0') {
                ++leadingFracZeros;
                continue;
            }
            mantissa.push_back(s[pos]);
        }
    }
    if (!anyDigit) {
        return {};
    }
    long long exponent = 0;
    if (pos < size) {
        const char e = upper(s[pos]);
        // An E without digits after it leaves the exponent at 0, so "5E" reads as 5.
        if (e == 'E' || e == 'D') {
            std::size_t q = pos + 1;
            bool expNegative = false;
            if (q < size && (s[q] == '-' || s[q] == '+')) {
                expNegative = s[q] == '-';
                ++q;
            }
            for (; q < size && isDigit(s[q]); ++q) {
                // Saturate: anything this large is an overflow or an underflow anyway.
                if (exponent < 100000) {
                    exponent = exponent * 10 + (s[q] - '0');
                }
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
    }
    // Returns before sign and exponent are applied, so "-0" gives a plain 0 and "0E999" is no
    // overflow.
    if (mantissa.empty()) {
        return {};  // only zeros
    }
    ErtekResult r;
    // Whole numbers of up to 15 digits are exact in a double.
    if (!fraction && exponent == 0 && mantissa.size() <= 15) {
        long long v = 0;
        for (char c : mantissa) {
            v = v * 10 + (c - '0');
        }
        r.value = static_cast<double>(negative ? -v : v);
        return r;
    }
    // value = 0.mantissa x 10^scale
    const long long scale =
        (intDigits > 0 ? intDigits : -static_cast<long long>(leadingFracZeros)) + exponent;
    // 12.5 has mantissa 125 and scale 2; 0.0025E1 has mantissa 25 and scale -2 + 1 = -1, that is
    // 0.025. Scales this far out lie beyond any double and are settled without converting.
    if (scale > 400) {
        r.overflow = true;
        return r;
    }
    if (scale < -400) {
        return r;
    }
    std::string normal = "0." + mantissa + "e" + std::to_string(scale);
    double v = 0.0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    // from_chars reports too large and too small with the same code. The sign of the scale tells
    // them apart, and an underflow stays 0.
    if (res.ec == std::errc::result_out_of_range) {
        if (scale > 0) {
            r.overflow = true;
        }
        return r;
    }
    if (std::isinf(v)) {
        r.overflow = true;
        return r;
    }
    r.value = negative ? -v : v;
    return r;
}

double ertek(const QString& text) {
    const ErtekResult r = ertekChecked(text);
    return r.overflow ? 0.0 : r.value;
}

double ertekMid(const QString& text, int start, int length) {
    // A long part could hold more digits than a double keeps exactly: ertek reads it.
    if (length < 0 || length > 15) {
        return ertek(mid(text, start, length));
    }
    const qsizetype from = std::max(start, 1) - 1;
    const qsizetype to = std::min<qsizetype>(text.size(), from + std::max(length, 0));
    double value = 0;
    for (qsizetype i = from; i < to; ++i) {
        const QChar ch = text.at(i);
        if (ch >= u'0' && ch <= u'9') {
            value = value * 10 + (ch.unicode() - u'0');
        } else if (ch != u' ') {
            // Starts over with ertek on the whole part, so a sign, a point or a tab costs time but
            // does not change the result.
            return ertek(mid(text, start, length));
        }
    }
    return value;
}

// Checks the whole text, where ertekChecked stops at the first character that does not fit: "12a",
// "1 2" and "5E" are refused here, though ertek reads 12, 12 and 5. The value is read only to
// refuse an overflow.
bool isNumeric(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty()) {
        return false;
    }
    qsizetype pos = 0;
    if (s.size() >= 3 && s[0] == u'&' && (s[1].toUpper() == u'H' || s[1].toUpper() == u'O')) {
        const int radix = s[1].toUpper() == u'H' ? 16 : 8;
        for (pos = 2; pos < s.size(); ++pos) {
            const int d = hexValue(s[pos]);
            if (d < 0 || d >= radix) {
                return false;
            }
        }
        return !ertekChecked(s).overflow;
    }
    if (s[pos] == u'-' || s[pos] == u'+') {
        ++pos;
    }
    bool digits = false;
    for (; pos < s.size() && isDigit(s[pos]); ++pos) {
        digits = true;
    }
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        for (; pos < s.size() && isDigit(s[pos]); ++pos) {
            digits = true;
        }
    }
    // A digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (!digits) {
        return false;
    }
    if (pos < s.size() && (s[pos].toUpper() == u'E' || s[pos].toUpper() == u'D')) {
        ++pos;
        if (pos < s.size() && (s[pos] == u'-' || s[pos] == u'+')) {
            ++pos;
        }
        bool expDigits = false;
        for (; pos < s.size() && isDigit(s[pos]); ++pos) {
            expDigits = true;
        }
        if (!expDigits) {
            return false;
        }
    }
    return pos == s.size() && !ertekChecked(s).overflow;
}

QString szamszoveg(double value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + plainNumber(value, false);
}

QString szamtext(double value) {
    // Unlike szamszoveg, this keeps the zero before the point: -0.5 gives "-0.5", not "-.5".
    return (value < 0 ? QStringLiteral("-") : QString()) + plainNumber(value, true);
}

QString formaz(double value, const QString& pattern) {
    if (pattern.compare(QLatin1String("hh:mm:ss"), Qt::CaseInsensitive) == 0) {
        return clockTime(value);
    }
    if (isAll(pattern, u'@')) {
        return rightAlign(szamtext(value), pattern.size());
    }
    const DigitPattern p = parseDigitPattern(pattern);
    if (!p.valid) {
        return szamtext(value);
    }
    return digitFormat(value, p);
}

QString formaz(const QString& text, const QString& pattern) {
    if (text.isEmpty()) {
        return QString();
    }
    // Comes before the numeric test so that digits are aligned as they stand: "007" by "@@@@@"
    // keeps its zeros.
    if (isAll(pattern, u'@')) {
        return rightAlign(text, pattern.size());
    }
    if (!isNumeric(text)) {
        return text;
    }
    return formaz(ertek(text), pattern);
}

long long roundHalfEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Casting a double outside the long long range is undefined, and 2^63 is about 9.22e18, so
    // values from this limit on saturate before the cast.
    constexpr double limit = 9.2e18;
    if (value >= limit) {
        return std::numeric_limits<long long>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<long long>::min();
    }
    const double fl = std::floor(value);
    const double diff = value - fl;
    auto r = static_cast<long long>(fl);
    // floor goes down for negatives too: -2.5 gives -3 with diff 0.5, and as -3 is odd the result
    // is -2. The remainder is compared with 0 because -3 % 2 is -1.
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) {
        ++r;
    }
    return r;
}

int toInt(double value) {
    // Infinities come back as the long long limits, so the tests below clamp them too.
    const long long r = roundHalfEven(value);
    if (r < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (r > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(r);
}

bool toInt16(double value, int& target) {
    // roundHalfEven turns NaN into 0, which would pass the range test, so it must be stopped
    // first.
    if (!std::isfinite(value)) {
        return false;
    }
    const long long r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 fits, but 32767.5 rounds to 32768 and does not.
    if (r < -32768 || r > 32767) {
        return false;
    }
    target = static_cast<int>(r);
    return true;
}

QString mid(const QString& text, int start, int length) {
    // A start below 1 counts as 1 without shortening the length: mid("abc", 0, 2) is "ab".
    if (start < 1) {
        start = 1;
    }
    if (start > text.size()) {
        return QString();
    }
    if (length < 0) {
        return text.mid(start - 1);
    }
    return text.mid(start - 1, length);
}

QString left(const QString& text, int length) {
    // QString::left gives the whole string for a negative count, so that case is caught here;
    // right needs the same guard.
    return length <= 0 ? QString() : text.left(length);
}

QString right(const QString& text, int length) {
    return length <= 0 ? QString() : text.right(length);
}

}  // namespace common
