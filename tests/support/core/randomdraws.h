#pragma once

#include <QString>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace testsupport {

// count different numbers of 1 to 35, ascending.
inline std::vector<int> distinctNumbers(std::mt19937& rng, int count) {
    std::vector<int> all(35);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(count));
    std::sort(all.begin(), all.end());
    return all;
}

// An archive line: the serial, then seven machine and seven hand numbers.
inline QString randomWeek(std::mt19937& rng, int serial) {
    const std::vector<int> m = distinctNumbers(rng, 7);
    const std::vector<int> h = distinctNumbers(rng, 7);
    QString line = QString::asprintf("%04d", serial);
    for (int n : m) {
        line += QString::asprintf(" %02d", n);
    }
    for (int n : h) {
        line += QString::asprintf(" %02d", n);
    }
    return line;
}

}  // namespace testsupport
