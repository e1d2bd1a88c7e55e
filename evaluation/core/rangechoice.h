#pragma once

#include <QString>

#include <optional>

namespace druvan {

// The minimum hit count and the range of weeks as both runs read them from Text1 ("Találattól:"),
// Text3 ("Húzástól:") and Text2 ("Ig:"), with the boxes' rewritten texts.
struct RangeChoice {
    int minimum = 4;
    QString text1;  // always rewritten: the minimum as a plain number
    long long tol = 0;
    long long ig = 0;
    std::optional<QString> text2;  // the last serial, when ig was above it or 0
    std::optional<QString> text3;  // "1", when tol was 0
    bool empty = false;            // ig below tol: the run ends without a message
};

// The boxes a run rewrites from its choice, as both runs' outcomes carry them.
struct RangeBoxes {
    QString text1;
    std::optional<QString> text2;
    std::optional<QString> text3;

    // Text1 and Text2 from the choice, and Text3 too unless the range is empty; false when it
    // is empty.
    bool takeBoxes(const RangeChoice& choice);
};

RangeChoice chooseRange(const QString& minimumText, const QString& lastWeekText,
                        const QString& firstWeekText, int utolsosorszam);

// A box's number rounded to a whole number (half to even), read wide so that no value wraps.
long long wholeBoxNumber(const QString& text);

}  // namespace druvan
