/*
 * Counts how often single numbers, pairs and triplets occur in the latest draws, then writes every
 * combination twice, once led by its numbers and once by its count. The counting pass fills flat
 * tables whose index is built from the numbers in ascending order, and the output loops rebuild
 * the same index, so the two formulas and the ascending order must change together. Combinations
 * that did not occur are listed with 0.
 */
#include "statistics/views/core/leggyak.h"

#include "common/core/draws.h"
#include "common/core/numbers.h"

#include <array>
#include <vector>

namespace orbex {

using common::formaz;

namespace {

// One more than the highest number, so that a number serves directly as an index; slot 0 is not
// listed.
constexpr int kSize = 36;

QString nn(int number) {
    return formaz(number, QStringLiteral("00"));
}
QString count5(qint32 count) {
    return formaz(count, QStringLiteral("@@@@@"));
}

}  // namespace

LookBackLists lookBackLists(const QStringList& records, int huzasdb, double n) {
    // With huzasdb 500 and n 100 the threshold is 400, and positions 401 to 500 count. An n of
    // huzasdb or more takes in every record.
    const double threshold = huzasdb - n;
    std::array<qint32, kSize> numbers{};
    std::vector<qint32> pairs(kSize * kSize, 0);
    std::vector<qint32> triplets(kSize * kSize * kSize, 0);

    for (qsizetype position = 1; position <= records.size(); ++position) {
        if (position <= threshold) {
            continue;
        }
        std::array<bool, kSize> drawn{};
        for (int i = 1; i <= 7; ++i) {
            const int number = common::huzassorNumber(records[position - 1], i);
            if (number >= 0 && number < kSize) {
                drawn[static_cast<std::size_t>(number)] = true;
                // A number repeated in a record counts twice here but only once in pairs and
                // triplets, which are built from the drawn flags.
                ++numbers[static_cast<std::size_t>(number)];
            }
        }
        int held[kSize];
        int count = 0;
        for (int x = 1; x <= 35; ++x) {
            if (drawn[static_cast<std::size_t>(x)]) {
                // Filled in ascending order, with at most seven entries as a record has seven
                // fields. Seven different numbers give 21 pairs and 35 triplets.
                held[count++] = x;
            }
        }
        for (int p = 0; p < count; ++p) {
            for (int q = p + 1; q < count; ++q) {
                // The numbers act as digits in base 36: the pair 3, 17 has index 3 * 36 + 17 =
                // 125, and the triplet 3, 17, 20 has 125 * 36 + 20 = 4520.
                ++pairs[static_cast<std::size_t>(held[p] * kSize + held[q])];
                for (int r = q + 1; r < count; ++r) {
                    ++triplets[static_cast<std::size_t>((held[p] * kSize + held[q]) * kSize +
                                                        held[r])];
                }
            }
        }
    }

    LookBackLists lists;
    for (int i = 1; i <= 35; ++i) {
        const qint32 c = numbers[static_cast<std::size_t>(i)];
        lists.List5.append(QStringLiteral(" ") + nn(i) + QStringLiteral(" ") + count5(c));
        // The count is right-aligned in five characters, so sorting these lines as text orders
        // them by count.
        lists.List6.append(count5(c) + QStringLiteral("   ") + nn(i));
    }
    for (int i = 1; i <= 34; ++i) {
        for (int j = i + 1; j <= 35; ++j) {
            const qint32 c = pairs[static_cast<std::size_t>(i * kSize + j)];
            lists.List1.append(QStringLiteral("  ") + nn(i) + QStringLiteral("  ") + nn(j) +
                               count5(c));
            lists.List2.append(QStringLiteral(" ") + count5(c) + QStringLiteral("   ") + nn(i) +
                               QStringLiteral("  ") + nn(j));
        }
    }
    // The number of triplets out of 35: 35 * 34 * 33 / 6 = 6545.
    lists.List3.reserve(6545);
    lists.List4.reserve(6545);
    for (int i = 1; i <= 33; ++i) {
        for (int j = i + 1; j <= 34; ++j) {
            for (int k = j + 1; k <= 35; ++k) {
                // Since i < j < k, this reaches the same cell that the counting pass raised for
                // the ascending triplet.
                const qint32 c = triplets[static_cast<std::size_t>((i * kSize + j) * kSize + k)];
                lists.List3.append(QStringLiteral("  ") + nn(i) + QStringLiteral("  ") + nn(j) +
                                   QStringLiteral("  ") + nn(k) + count5(c));
                lists.List4.append(QStringLiteral(" ") + count5(c) + QStringLiteral("   ") + nn(i) +
                                   QStringLiteral("  ") + nn(j) + QStringLiteral("  ") + nn(k));
            }
        }
    }
    return lists;
}

}  // namespace orbex
