/*
 * Tests the host's lines one at a time, taking each out and checking whether the rows still
 * unmarked in the key store cover every set of e numbers; the line stays out if they do and goes
 * back if not. The store is filled once, before the list changes. From then on i follows the
 * shrinking list and row the original order, so a deletion moves row on but not i.
 */
#include "common/core/numbers.h"
#include "optimiser/core/run.h"

#include <cstdint>
#include <vector>

// The run exactly as the optimiser was first written: slow, but obviously the definition.
namespace tomvik {

RunResult literalRun(RunHost& host, const RunParams& params) {
    RunResult result;
    const int e = params.e;
    const int szamdb = params.szamdb;
    const int bigN = host.lineCount();
    const int n = static_cast<int>((host.line(0).size() + 1) / 3);
    const int width = n + 1;

    // The key store: column 0 the removed mark, columns 1 to n the numbers.
    std::vector<std::int16_t> kulcstabla(static_cast<std::size_t>(bigN) * width, 0);
    auto cell = [&](int r, int c) -> std::int16_t& {
        return kulcstabla[static_cast<std::size_t>(r) * width + c];
    };
    for (int r = 0; r < bigN; ++r) {
        const QString item = host.line(r);
        cell(r, 0) = 0;
        for (int j = 1; j <= n; ++j) {
            int v = 0;
            // A field that does not convert leaves 0 in its cell; set members start at 1, so it
            // never counts as a hit.
            if (common::toInt16(common::ertek(common::mid(item, 3 * j - 2, 3)), v)) {
                cell(r, j) = static_cast<std::int16_t>(v);
            }
        }
    }

    int row = 0;
    int tested = 0;
    int deleted = 0;
    const int limit = params.t + 1;
    std::vector<int> a(static_cast<std::size_t>(e > 0 ? e : 0));

    for (int i = 0;; ++i) {
        if (i >= bigN) {
            break;
        }
        // Counted before the exits below: with 3 lines and one deleted, a fourth pass finds the
        // list ended and tested comes out as 4.
        ++tested;
        bool uncovered = false;
        if (i >= host.lineCount()) {
            break;
        }
        const QString s = host.line(i);
        if (s.isEmpty()) {
            break;
        }
        host.removeLine(i);
        cell(row, 0) = 1;
        host.setLeallit(0);

        if (e >= 1 && szamdb >= e) {
            for (int k = 0; k < e; ++k) {
                a[k] = k + 1;
            }
            for (;;) {
                host.processEvents();
                if (host.leallit() == 1) {
                    host.insertLine(s);
                    cell(row, 0) = 0;
                    result.stopped = true;
                    result.tested = tested;
                    result.deleted = deleted;
                    return result;
                }
                // As t <= e - 2, limit is below e, so a set that no row brings down counts as
                // uncovered. With n = 6 and t = 2, limit is 3: a row with 4 hits gives m = 3 and
                // covers, one with 3 hits gives 4 and does not.
                int best = e;
                for (int k = 0; k < bigN; ++k) {
                    int hits = 0;
                    if (cell(k, 0) != 1) {
                        for (int j = 1; j <= n; ++j) {
                            const int v = cell(k, j);
                            for (int m = 0; m < e; ++m) {
                                if (v == a[m]) {
                                    ++hits;
                                    break;
                                }
                            }
                        }
                    }
                    const int m = n - hits + 1;
                    if (m < best) {
                        best = m;
                    }
                    if (m < limit) {
                        break;
                    }
                }
                if (best > limit) {
                    uncovered = true;
                }
                // The next set in lexicographic order, the last member fastest.
                int k = e - 1;
                // With e = 3 and szamdb = 5, after 1 4 5 the last two are at their highest, so the
                // 1 goes up and the set becomes 2 3 4.
                while (k >= 0 && a[k] == szamdb - e + k + 1) {
                    --k;
                }
                if (k < 0) {
                    break;
                }
                ++a[k];
                for (int m = k + 1; m < e; ++m) {
                    a[m] = a[m - 1] + 1;
                }
            }
        }

        host.haladas(tested);
        if (!uncovered) {
            ++deleted;
            host.showDeleted(deleted);
            --i;
        } else {
            host.insertLine(s);
            cell(row, 0) = 0;
        }
        ++row;
    }
    result.tested = tested;
    result.deleted = deleted;
    return result;
}

}  // namespace tomvik
