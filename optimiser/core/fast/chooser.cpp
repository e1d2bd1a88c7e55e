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

std::optional<bool> decideCoverage(const KeyRows& rows, int e, int q, int t, Strategy strategy,
                                   std::size_t rankCache, std::unique_ptr<Engine>& engine, Way& way,
                                   Ticker& ticker) {
    const std::uint64_t total = binomial(rows.s(), e);
    const bool automatic = strategy == Strategy::Auto;
    if (automatic && coveredTotal(rows, e, q, total) < total) {
        way = Way::Tally;
        return false;
    }
    if (automatic || strategy == Strategy::Last) {
        engine = makeLastCoverers(rows, e, q, total);
        way = engine ? Way::Last : way;
    }
    if (!engine && (automatic || strategy == Strategy::Lines)) {
        engine = makeLineMasks(rows, e, q, t);
        way = engine ? Way::Lines : way;
    }
    if (engine) {
        return engine->everySetCovered(ticker);
    }
    const bool table = soleTableFits(rows, total);
    // Walking every row's sets into the table costs their total; past this many, looking for
    // one set no row covers is tried first.
    constexpr std::uint64_t fillLimit = 400'000'000;
    const bool search =
        (strategy == Strategy::Search ||
         (automatic && (!table || coveredTotal(rows, e, q, fillLimit + 1) > fillLimit))) &&
        maskSearchApplies(rows, q);
    if (search) {
        const std::optional<bool> found = uncoveredSetExists(rows, e, q, ticker);
        if (!found) {
            return std::nullopt;
        }
        if (*found) {
            way = Way::Search;
            return false;
        }
    }
    if ((automatic || strategy == Strategy::Table) && table) {
        engine = makeSoleTable(rows, e, q, total);
        way = Way::Table;
    } else if ((automatic || strategy == Strategy::Dense || strategy == Strategy::Table) &&
               total <= denseLimit) {
        engine = makeDense(rows, e, q, total, rankCache);
        way = Way::Counts;
    } else {
        engine = makeSparse(rows, e, q);
        way = Way::Candidates;
    }
    return engine->everySetCovered(ticker);
}

}  // namespace tomvik
