/*
 * Takes each line out of the host's list, decides whether the key still covers every set without
 * it, and puts it back if it must stay. The first tested line triggers the reading of the whole
 * key and the choice of an engine, which then answers for the later lines. Rows keep their numbers
 * from that reading, while list positions shift with each deletion, so the two are tracked apart.
 */
#include "optimiser/core/fast/chooser.h"
#include "optimiser/core/keyline.h"
#include "optimiser/core/keyrows.h"
#include "optimiser/core/run.h"

#include <memory>
#include <optional>
#include <vector>

// The run itself: the lines in their order, each decided by the engine the chooser picked on
// the first line.
namespace tomvik {

RunResult fastRun(RunHost& host, const RunParams& params, Pacer& pacer, Strategy strategy,
                  std::size_t rankCache) {
    const int bigN = host.lineCount();
    const int e = params.e;
    const int s = params.szamdb;
    // The binomial table ends at 127, so larger values take the literal run.
    if (bigN == 0 || s > 127 || e > 127) {
        return bigN == 0 ? RunResult{} : literalRun(host, params);
    }
    const int n = numberCount(host.line(0));
    const bool setsExist = e >= 1 && s >= e;
    const bool everyRowCovers = n <= params.t;
    // With n = 6 and t = 2, a row must reach weight 4 in a set to cover it.
    const int q = n - params.t;

    // The key store, read while the first line is under test (that line already out of the
    // list), with events let in; nullptr when stopped.
    auto readRows = [&](const QString& first, Ticker& ticker) -> std::unique_ptr<KeyRows> {
        std::vector<int> cells;
        cells.reserve(static_cast<std::size_t>(bigN) * static_cast<std::size_t>(n));
        for (int r = 0; r < bigN; ++r) {
            // The first line is already out of the list, so row r now stands at position r - 1.
            const QString item = r == 0 ? first : host.line(r - 1);
            for (int j = 1; j <= n; ++j) {
                cells.push_back(numberAt(item, j).value_or(0));
            }
            if ((r & 1023) == 1023 && !ticker.poll()) {
                return nullptr;
            }
        }
        return std::make_unique<KeyRows>(cells, n, s);
    };
    // Engines hold a reference to the rows, so rows is declared first and destroyed after the
    // engine.
    std::unique_ptr<KeyRows> rows;
    std::unique_ptr<Engine> engine;
    std::optional<bool> everyCovered;
    Ticker ticker(host, pacer);

    RunResult result;
    int row = 0;
    for (int i = 0;; ++i) {
        if (i >= bigN) {
            break;
        }
        ++result.tested;
        if (i >= host.lineCount()) {
            break;
        }
        const QString line = host.line(i);
        if (line.isEmpty()) {
            break;
        }
        host.removeLine(i);
        host.setLeallit(0);

        std::optional<bool> deletable = true;
        // With no sets, or with n <= t, deletable stays true and no engine is made.
        if (setsExist) {
            if (!ticker.poll()) {
                deletable.reset();
            } else if (!everyRowCovers) {
                if (!everyCovered) {
                    rows = readRows(line, ticker);
                    if (rows) {
                        everyCovered = decideCoverage(*rows, e, q, params.t, strategy, rankCache,
                                                      engine, result.way, ticker);
                    }
                }
                if (!everyCovered) {
                    deletable.reset();
                } else if (!*everyCovered) {
                    deletable = false;
                } else {
                    deletable = engine->canDelete(row, ticker);
                }
            }
        }
        if (!deletable) {
            // A stop leaves this line undecided, so it goes back.
            host.insertLine(line);
            result.stopped = true;
            return result;
        }

        host.haladas(result.tested);
        if (*deletable) {
            if (engine) {
                engine->remove(row);
            }
            ++result.deleted;
            host.showDeleted(result.deleted);
            // The next line has moved into this position: after deleting rows 0 and 1, i is 0
            // again while row is 2.
            --i;
        } else {
            host.insertLine(line);
        }
        ++row;
    }
    return result;
}

}  // namespace tomvik
