/*
 * Reads box texts into a minimum held to 4..7 and a week range, and reports the texts to put back;
 * an empty range ends early, before a start of 0 becomes 1.
 */
#include "evaluation/core/rangechoice.h"

#include "common/core/numbers.h"

#include <algorithm>

namespace druvan {

long long wholeBoxNumber(const QString& text) {
    const double value = std::clamp(common::ertek(text), -1e9, 1e9);
    return common::roundHalfEven(value);
}

bool RangeBoxes::takeBoxes(const RangeChoice& choice) {
    text1 = choice.text1;
    text2 = choice.text2;
    if (choice.empty) {
        return false;
    }
    text3 = choice.text3;
    return true;
}

RangeChoice chooseRange(const QString& minimumText, const QString& lastWeekText,
                        const QString& firstWeekText, int utolsosorszam) {
    RangeChoice choice;
    choice.minimum = static_cast<int>(std::clamp(wholeBoxNumber(minimumText), 4LL, 7LL));
    choice.text1 = common::szamtext(choice.minimum);
    choice.tol = wholeBoxNumber(firstWeekText);
    choice.ig = wholeBoxNumber(lastWeekText);
    // Settled before the order check below: with utolsosorszam 100, a start of 90 and an end of 0
    // give weeks 90 to 100 instead of an empty range.
    if (choice.ig > utolsosorszam || choice.ig == 0) {
        choice.ig = utolsosorszam;
        choice.text2 = common::szamtext(utolsosorszam);
    }
    if (choice.ig < choice.tol) {
        choice.empty = true;
        return choice;
    }
    if (choice.tol == 0) {
        choice.tol = 1;
        choice.text3 = QStringLiteral("1");
    }
    return choice;
}

}  // namespace druvan
