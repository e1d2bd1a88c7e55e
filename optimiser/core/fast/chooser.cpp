#include "optimiser/core/fast/chooser.h"

#include "optimiser/core/fast/colex.h"
#include "optimiser/core/fast/dense.h"
#include "optimiser/core/fast/lastcoverers.h"
#include "optimiser/core/fast/linemasks.h"
#include "optimiser/core/fast/masksearch.h"
#include "optimiser/core/fast/soletable.h"
#include "optimiser/core/fast/sparse.h"
#include "optimiser/core/fast/tally.h"

namespace tomvik {

namespace {

// Past this much estimated work (steps of about one table cell or mask each), looking for one
// set no line covers is tried first: it settles a key that leaves one at a fraction of the cost.
constexpr std::uint64_t searchFirst = 400'000'000;
// The lines whose checks the estimate of the mask checks takes.
constexpr int probeRows = 16;
// The last coverers or the line masks, when their estimate (a bound their pruning mostly stays
// far below) is at most this much, are taken before the mask checks, whose estimate from the
// first lines can fall far short where the checks of the lines that stay go deep.
constexpr std::uint64_t sureWork = 2'000'000'000;

// A way that applies and the work it would take.
struct Option {
    Way way = Way::Candidates;
    std::uint64_t work = countTop;
    std::unique_ptr<Engine> engine;
};

std::optional<bool> start(std::unique_ptr<Engine> chosen, Way chosenWay,
                          std::unique_ptr<Engine>& engine, Way& way, Ticker& ticker) {
    engine = std::move(chosen);
    way = chosenWay;
    return engine->everySetCovered(ticker);
}

// Looks for a set no line covers: settled, with covered false, when it found one; settled, with
// covered nullopt, when stopped; not settled when every set is covered.
bool searchSettles(const KeyRows& rows, int e, int q, Way& way, Ticker& ticker,
                   std::optional<bool>& covered) {
    const std::optional<bool> found = uncoveredSetExists(rows, e, q, ticker);
    if (found && !*found) {
        return false;
    }
    covered = found ? std::optional<bool>(false) : std::nullopt;
    way = found ? Way::Search : way;
    return true;
}

// The ways a strategy forces, each where it applies, Sparse where none does.
std::optional<bool> forced(const KeyRows& rows, int e, int q, int t, Strategy strategy,
                           std::size_t rankCache, std::unique_ptr<Engine>& engine, Way& way,
                           Ticker& ticker) {
    const std::uint64_t total = binomial(rows.s(), e);
    if (strategy == Strategy::Last) {
        bool stopped = false;
        if (auto last = makeLastCoverers(rows, e, q, total, ticker, stopped)) {
            return start(std::move(last), Way::Last, engine, way, ticker);
        }
        if (stopped) {
            return std::nullopt;
        }
    }
    if (strategy == Strategy::Lines) {
        if (auto lines = makeLineMasks(rows, e, q, t)) {
            return start(std::move(lines), Way::Lines, engine, way, ticker);
        }
    }
    if (strategy == Strategy::Masks && maskChecksApply(rows, q)) {
        return start(makeMaskChecks(rows, e, q), Way::Masks, engine, way, ticker);
    }
    std::optional<bool> covered;
    if (strategy == Strategy::Search && maskSearchApplies(rows, q) &&
        searchSettles(rows, e, q, way, ticker, covered)) {
        return covered;
    }
    if (strategy == Strategy::Table && soleTableFits(rows, total)) {
        return start(makeSoleTable(rows, e, q, total), Way::Table, engine, way, ticker);
    }
    if ((strategy == Strategy::Dense || strategy == Strategy::Table) && total <= denseLimit) {
        return start(makeDense(rows, e, q, total, rankCache), Way::Counts, engine, way, ticker);
    }
    return start(makeSparse(rows, e, q), Way::Candidates, engine, way, ticker);
}

}  // namespace

std::optional<bool> decideCoverage(const KeyRows& rows, int e, int q, int t, Strategy strategy,
                                   std::size_t rankCache, std::unique_ptr<Engine>& engine, Way& way,
                                   Ticker& ticker) {
    if (strategy != Strategy::Auto) {
        return forced(rows, e, q, t, strategy, rankCache, engine, way, ticker);
    }
    const std::uint64_t total = binomial(rows.s(), e);
    // Every line's covered sets, counted once per line: what filling a table walks.
    const std::uint64_t walked = coveredTotal(rows, e, q, countTop);
    if (walked < total) {
        way = Way::Tally;
        return false;
    }
    Option best;
    auto consider = [&best](Way w, std::uint64_t work, std::unique_ptr<Engine> e) {
        if (e && work < best.work) {
            best = Option{w, work, std::move(e)};
        }
    };
    std::uint64_t work = countTop;
    bool stopped = false;
    if (auto last = makeLastCoverers(rows, e, q, total, ticker, stopped, &work)) {
        consider(Way::Last, work, std::move(last));
    }
    if (stopped) {
        return std::nullopt;
    }
    if (auto lines = makeLineMasks(rows, e, q, t, &work)) {
        consider(Way::Lines, work, std::move(lines));
    }
    // The tables walk every line's sets to fill, and a deleted line's sets again.
    const std::uint64_t tableWork = addCounts(mulCounts(walked, 2), total);
    if (soleTableFits(rows, total) && tableWork < best.work) {
        consider(Way::Table, tableWork, makeSoleTable(rows, e, q, total));
    } else if (total <= denseLimit && addCounts(tableWork, walked) < best.work) {
        consider(Way::Counts, addCounts(tableWork, walked),
                 makeDense(rows, e, q, total, rankCache));
    }
    const bool sure = (best.way == Way::Last || best.way == Way::Lines) && best.work <= sureWork;
    if (!sure && maskChecksApply(rows, q)) {
        std::unique_ptr<Engine> checks = makeMaskChecks(rows, e, q);
        if (best.work == countTop) {
            consider(Way::Masks, countTop - 1, std::move(checks));  // far ahead of Sparse
        } else {
            // A mask lookup jumps about the masks, a table cell mostly runs on: four cells each.
            const std::optional<std::uint64_t> lookups =
                maskChecksWork(*checks, rows.rows(), probeRows, best.work / 4, ticker);
            if (!lookups) {
                return std::nullopt;
            }
            consider(Way::Masks, mulCounts(*lookups, 4), std::move(checks));
        }
    }
    if (!best.engine) {
        best = Option{Way::Candidates, countTop, makeSparse(rows, e, q)};
    }
    std::optional<bool> covered;
    if (best.work > searchFirst && best.way != Way::Masks && maskSearchApplies(rows, q) &&
        searchSettles(rows, e, q, way, ticker, covered)) {
        return covered;
    }
    covered = start(std::move(best.engine), best.way, engine, way, ticker);
    if (covered && !*covered && way == Way::Masks) {
        way = Way::Search;  // the first question found a set no line covers
    }
    return covered;
}

}  // namespace tomvik
