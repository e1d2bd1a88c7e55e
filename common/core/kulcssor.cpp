/*
 * Turns a set of numbers into one key-file line and reads such lines back slot by slot, counting
 * from 1. kulcssorSlotCount sets how far the whole-line readers go, and kulcssorValue does the
 * reading for the others, which differ only in how they store its result.
 */
#include "common/core/kulcssor.h"

#include "common/core/numbers.h"

namespace common {

// Each number must be from 0 to 99 to fill exactly one slot: 100 would take four characters with
// its blank and shift the slots after it.
QString kulcssorText(const std::vector<int>& numbers) {
    QString line;
    line.reserve(static_cast<qsizetype>(numbers.size()) * 3);
    for (int n : numbers) {
        line += formaz(n, QStringLiteral("00"));
        line += u' ';
    }
    return line;
}

int kulcssorSlotCount(const QString& line) {
    // (3N + 1) / 3 and 3N / 3 are both N, so the last blank may be missing.
    return static_cast<int>((line.size() + 1) / 3);
}

double kulcssorValue(const QString& line, int j) {
    // Two digits and a blank (or the line's end), as key files are written: read directly.
    const qsizetype at = 3 * static_cast<qsizetype>(j) - 3;
    if (at >= 0 && at + 1 < line.size()) {
        const char16_t tens = line.at(at).unicode();
        const char16_t ones = line.at(at + 1).unicode();
        // The third character must be a blank or missing, because ertek reads "123" as 123 and not
        // as 12.
        if (tens >= u'0' && tens <= u'9' && ones >= u'0' && ones <= u'9' &&
            (at + 2 >= line.size() || line.at(at + 2) == u' ')) {
            return (tens - u'0') * 10 + (ones - u'0');
        }
    }
    return ertek(mid(line, 3 * j - 2, 3));
}

std::optional<int> kulcssorNumber(const QString& line, int j, SlotInteger rule) {
    const double value = kulcssorValue(line, j);
    if (rule == SlotInteger::Clamped) {
        return toInt(value);
    }
    int number = 0;
    // The slot "9E5" reads as 900000, which Clamped returns and this test refuses.
    if (!toInt16(value, number)) {
        return std::nullopt;
    }
    return number;
}

std::vector<double> kulcssorValues(const QString& line) {
    const int count = kulcssorSlotCount(line);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int j = 1; j <= count; ++j) {
        values.push_back(kulcssorValue(line, j));
    }
    return values;
}

std::vector<int> kulcssorNumbers(const QString& line) {
    const int count = kulcssorSlotCount(line);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(count));
    for (int j = 1; j <= count; ++j) {
        numbers.push_back(toInt(kulcssorValue(line, j)));
    }
    return numbers;
}

}  // namespace common
