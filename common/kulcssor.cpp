/*
 * Converts number sets to key-file lines and back; reading relies on the fixed three-character
 * slots that writing produces.
 */
#include "common/kulcssor.h"

#include "common/numbers.h"

namespace common {

QString kulcssorText(const std::vector<int>& numbers) {
    QString line;
    line.reserve(static_cast<qsizetype>(numbers.size()) * 3);
    for (int n : numbers) {
        // The pattern pads but never cuts, so a number outside 0 to 99 takes more than three
        // characters and shifts the slots after it.
        line += formaz(n, QStringLiteral("00"));
        line += u' ';
    }
    return line;
}

std::vector<double> kulcssorValues(const QString& line) {
    // (3N + 1) / 3 and 3N / 3 are both N, so the last blank may be missing.
    const int count = static_cast<int>((line.size() + 1) / 3);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int j = 1; j <= count; ++j) {
        // Slot 2 starts at position 4; a last slot without its blank comes back as two characters
        // and reads the same.
        values.push_back(ertek(mid(line, 3 * j - 2, 3)));
    }
    return values;
}

std::vector<int> kulcssorNumbers(const QString& line) {
    const std::vector<double> values = kulcssorValues(line);
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (double v : values) {
        numbers.push_back(toInt(v));
    }
    return numbers;
}

}  // namespace common
