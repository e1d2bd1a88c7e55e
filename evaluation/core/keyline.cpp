/*
 * Turns key lines into bit masks, so that hits against a draw are counted with bit operations. The
 * two rule functions read a line slot by slot and stack repeated numbers in layers, countHits sums
 * over such layers, and parseKey packs the layers of a whole file into one ParsedKey. loadKeyLines
 * is a separate path that keeps the lines as text.
 */
#include "evaluation/core/keyline.h"

#include "common/core/kulcssor.h"
#include "platform/core/textfile.h"

#include <bit>

namespace druvan {

namespace {

// Adds one occurrence of n to the layers: the first layer without n takes it.
void addOccurrence(std::vector<NumberMask>& layers, int n) {
    const NumberMask bit = NumberMask{1} << n;
    for (NumberMask& layer : layers) {
        if ((layer & bit) == 0) {
            layer |= bit;
            return;
        }
    }
    // Each layer so far holds n. With layers {5, 9} and {5}, a third 5 opens another layer {5}.
    layers.push_back(bit);
}

}  // namespace

// Trims the blank character only; a tab stays and counts towards the length.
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
    // The one empty layer to start with keeps front() valid for a line without numbers.
    std::vector<NumberMask> layers{0};
    const int slotCount = keySlotCount(line);
    for (int j = 1; j <= slotCount; ++j) {
        const int n = keyNumber(line, j);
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
        // Layers {5, 9} and {5} against a draw holding 5 give 1 + 1 = 2 hits.
        hits += std::popcount(layer & draw);
    }
    return hits;
}

ParsedKey parseKey(const QByteArray& keyBytes, bool anyLength) {
    ParsedKey key;
    key.formatError = forEachKeyLine(keyBytes, anyLength, [&key](const QString& field) {
        const std::vector<NumberMask> layers = rangeRuleLayers(field);
        // The first layer holds each counted number once. It is taken before bit 0 is set below,
        // so keyMarks stays free of the flag.
        key.keyMarks |= layers.front();
        if (layers.size() == 1) {
            key.masks.push_back(layers.front());
        } else {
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
    LoadedKey key;
    switch (reader.openWithin(path, common::keyFileLimit)) {
        case platform::FileRead::Failed:
            return std::nullopt;
        case platform::FileRead::TooLarge:
            key.tooLarge = true;
            return key;
        case platform::FileRead::Read:
            break;
    }
    QString field;
    while (!reader.atEnd()) {
        field.clear();
        // An empty field ends this reading, while forEachKeyLine skips it, so count can be lower
        // than the lines parseKey evaluates.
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
