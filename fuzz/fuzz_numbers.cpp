// The number parsing every reader relies on: ertek and the key-line slotNumbers of kulcssor.
#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "fuzz/support.h"
#include "platform/core/cp1250.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const QString text = platform::decodeCp1250(input.rest());

    const common::ErtekResult checked = common::ertekChecked(text);
    const double value = common::ertek(text);
    if (checked.overflow) {
        FUZZ_CHECK(value == 0.0);
    } else {
        FUZZ_CHECK(value == checked.value || (std::isnan(value) && std::isnan(checked.value)));
    }
    // Blanks anywhere are ignored.
    FUZZ_CHECK(common::ertekChecked(QString(text).remove(QLatin1Char(' '))).value ==
                   checked.value ||
               std::isnan(checked.value));
    // A numeric text is read whole: the blanks around it change nothing.
    if (common::isNumeric(text)) {
        FUZZ_CHECK(common::ertek(QLatin1Char(' ') + text + QLatin1Char(' ')) == value ||
                   std::isnan(value));
    }
    common::toInt(value);
    common::roundHalfEven(std::isfinite(value) && std::abs(value) < 1e18 ? value : 0.0);
    int stored = -12345;
    if (!common::toInt16(value, stored)) {
        FUZZ_CHECK(stored == -12345);
    } else {
        FUZZ_CHECK(stored >= -32768 && stored <= 32767);
    }
    common::szamszoveg(value);
    static const char* const patterns[] = {"00", "0000", "@@@", "##", "00.00", "#.##", "hh:mm:ss"};
    common::formaz(value, QString::fromLatin1(patterns[steer % 7]));
    common::formaz(text, QString::fromLatin1(patterns[steer % 7]));
    common::mid(text, steer % 40 - 3, steer % 7 - 1);

    // Key-line slotNumbers: (length + 1) / 3 of them, and a line written reads back its numbers.
    const std::vector<int> slotNumbers = common::kulcssorNumbers(text);
    FUZZ_CHECK(slotNumbers.size() == static_cast<std::size_t>((text.size() + 1) / 3));
    FUZZ_CHECK(common::kulcssorValues(text).size() == slotNumbers.size());
    std::vector<int> inRange;
    for (const int n : slotNumbers) {
        if (n >= 0 && n <= 99) {
            inRange.push_back(n);
        }
    }
    FUZZ_CHECK(common::kulcssorNumbers(common::kulcssorText(inRange)) == inRange);

    // A whole number's text reads back as the number.
    const long long whole = static_cast<long long>(steer) * 1000003LL - 9000000LL;
    FUZZ_CHECK(common::ertek(common::szamtext(static_cast<double>(whole))) ==
               static_cast<double>(whole));
    return 0;
}
