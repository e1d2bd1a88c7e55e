/*
 * Turns key lines of text into bit masks, so that a line is scored against a draw by counting
 * common bits. Both rules read slots through keyNumber and share addOccurrence, but treat a 0
 * differently. parseKey packs the range rule's masks for a whole file, while loadKeyLines only
 * collects the raw lines and their count.
 */
#include "evaluation/keyline.h"

#include "common/numbers.h"
#include "platform/textfile.h"

#include <bit>

namespace druvan {

namespace {

// A slot's value past any 16-bit number is out of range either way; keep it far from 0..35.
int wholeNumber(double value) {
    if (value > 100000.0) {
        return 100000;
    }
    if (value < -100000.0) {
        return -100000;
    }
    return static_cast<int>(common::roundHalfEven(value));
}

// Adds one occurrence of n to the layers: the first layer without n takes it.
void addOccurrence(std::vector<NumberMask>& layers, int n) {
    // Callers pass only 1 to 35, which keeps the shift inside 64 bits and bit 0 clear. Layers fill
    // from the front: three 5s on a line put bit 5 into layers 0, 1 and 2.
    const NumberMask bit = NumberMask{1} << n;
    for (NumberMask& layer : layers) {
        if ((layer & bit) == 0) {
            layer |= bit;
            return;
        }
    }
    layers.push_back(bit);
}

}  // namespace

int keyNumber(const QString& line, int slot) {
    // Two digits and a blank (or the line's end), as key files are written: read directly.
    const qsizetype at = 3 * static_cast<qsizetype>(slot) - 3;
    // Slot 2 of 05 12 33 starts at index 3 and gives 1 * 10 + 2 = 12. A slot in another form, such
    // as a single digit, takes the ertek path below.
    if (at >= 0 && at + 1 < line.size()) {
        const char16_t tens = line.at(at).unicode();
        const char16_t ones = line.at(at + 1).unicode();
        if (tens >= u'0' && tens <= u'9' && ones >= u'0' && ones <= u'9' &&
            (at + 2 >= line.size() || line.at(at + 2) == u' ')) {
            return (tens - u'0') * 10 + (ones - u'0');
        }
    }
    return wholeNumber(common::ertek(common::mid(line, 3 * slot - 2, 3)));
}

int keySlotCount(const QString& line) {
    // The added 1 makes up for the blank missing after the last number: 20 characters give 21 / 3
    // = 7, and one trailing blank still gives 7.
    return (static_cast<int>(line.size()) + 1) / 3;
}

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ') {
        ++first;
    }
    while (last > first && text.at(last - 1) == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

bool hasSevenNumberLength(const QString& field) {
    return trimBlanks(field).size() == 20;
}

std::vector<NumberMask> rangeRuleLayers(const QString& line) {
    std::vector<NumberMask> layers{0};
    const int slotCount = keySlotCount(line);
    for (int j = 1; j <= slotCount; ++j) {
        const int n = keyNumber(line, j);
        // This test comes before the one for 0: in 05 40 07 00 09 the 40 is passed over, the 00
        // ends the line, and only 5 and 7 count.
        if (n > 35 || n < 0) {
            continue;
        }
        if (n == 0) {
            break;
        }
        addOccurrence(layers, n);
    }
    return layers;
}

std::vector<NumberMask> oneWeekRuleLayers(const QString& line) {
    std::vector<NumberMask> layers{0};
    for (int j = 1; j <= 7; ++j) {
        const int n = keyNumber(line, j);
        // A 0 does not end the line here, so 05 00 07 counts 5 and 7, where the range rule counts
        // only 5.
        if (n > 35 || n <= 0) {
            continue;
        }
        addOccurrence(layers, n);
    }
    return layers;
}

int countHits(const std::vector<NumberMask>& layers, NumberMask draw) {
    int hits = 0;
    for (NumberMask layer : layers) {
        hits += std::popcount(layer & draw);
    }
    return hits;
}

ParsedKey parseKey(const QByteArray& keyBytes, bool anyLength) {
    ParsedKey key;
    key.formatError = forEachKeyLine(keyBytes, anyLength, [&key](const QString& field) {
        const std::vector<NumberMask> layers = rangeRuleLayers(field);
        key.keyMarks |= layers.front();
        if (layers.size() == 1) {
            key.masks.push_back(layers.front());
        } else {
            // A line of 05 05 05 adds bits 5 and 0 to masks, then the count 2 and bit 5 twice to
            // layers. Layers are found only by walking the flagged lines in order, so both vectors
            // must grow together.
            key.masks.push_back(layers.front() | 1);
            key.layers.push_back(layers.size() - 1);
            key.layers.insert(key.layers.end(), layers.begin() + 1, layers.end());
        }
        if (key.texts.size() < static_cast<std::size_t>(kMaxListedLines)) {
            key.texts.push_back(field);
        }
    });
    return key;
}

std::optional<LoadedKey> loadKeyLines(const QString& path) {
    platform::TextReader reader;
    if (!reader.open(path)) {
        return std::nullopt;
    }
    LoadedKey key;
    QString field;
    while (!reader.atEnd()) {
        field.clear();
        // An empty field ends the reading here, while forEachKeyLine passes over it, so the two
        // line counts can differ.
        if (!reader.readField(field) || field.isEmpty()) {
            break;
        }
        ++key.count;
        if (key.count <= kMaxListedLines) {
            key.lines.append(field);
        }
    }
    return key;
}

}  // namespace druvan
