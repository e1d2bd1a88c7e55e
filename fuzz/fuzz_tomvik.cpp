// Tomvik's key files and its catalogue ktippek.inf, and the fast run against the literal one
// on the small keys such files give.
#include "fuzz/support.h"
#include "optimiser/core/catalogue.h"
#include "optimiser/core/fast/colex.h"
#include "optimiser/core/keyline.h"
#include "optimiser/core/keyrows.h"
#include "optimiser/core/run.h"
#include "platform/core/cp1250.h"
#include "tests/optimiser/core/recordinghost.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Outcome {
    tomvik::RunResult result;
    std::vector<std::string> trace;
    QStringList lines;
};

// Runs the literal version once as the reference, then every listed strategy on the same key, and
// demands equal counters, remaining lines and traces. A new strategy is compared only once it is
// added to the list in the loop.
void compareRuns(const QStringList& key, int e, int t) {
    // szamdb is counted from this very key, so the caller must pass the shortened key and not the
    // one it was cut from.
    const tomvik::RunParams params{e, t, tomvik::markNumbers(key).szamdb};
    tomvik::testing::RecordingHost literalHost(key);
    const tomvik::RunResult literal = tomvik::literalRun(literalHost, params);
    for (const tomvik::Strategy strategy : {tomvik::Strategy::Auto, tomvik::Strategy::Dense,
                                            tomvik::Strategy::Sparse, tomvik::Strategy::Masks}) {
        // Each strategy gets its own host built from the full key. A shared one would carry the
        // lines and trace of the previous run into the next comparison.
        tomvik::testing::RecordingHost host(key);
        tomvik::testing::EveryPacer pacer(3);
        const tomvik::RunResult fast = tomvik::fastRun(host, params, pacer, strategy);
        FUZZ_CHECK(fast.stopped == literal.stopped);
        FUZZ_CHECK(fast.tested == literal.tested);
        FUZZ_CHECK(fast.deleted == literal.deleted);
        FUZZ_CHECK(host.lines() == literalHost.lines());
        // Equal lines at the end are not enough: a strategy that arrives at the same key with a
        // different recorded trace fails here.
        FUZZ_CHECK(host.trace == literalHost.trace);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const QByteArray catalogueBytes = input.part();
    const QByteArray keyBytes = input.rest();

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString keyPath = folder.programFile(QStringLiteral("kulcs.txt"));
    const QString catPath = folder.programFile(QStringLiteral("ktippek.inf"));
    // These three checks need the folder still empty. A missing catalogue gives no lines and
    // counted false, which is also what an empty file gives further down.
    FUZZ_CHECK(tomvik::readKeyFile(keyPath).state == tomvik::KeyFile::State::Failed);
    FUZZ_CHECK(!tomvik::loadCatalogue(catPath).counted);
    FUZZ_CHECK(tomvik::loadCatalogue(catPath).lines.isEmpty());

    // The key: within the limits or refused whole; no empty line; each line's numbers read or
    // refused, never beyond 16 bits.
    fuzzsupport::writeFile(QStringLiteral("kulcs.txt"), keyBytes);
    const tomvik::KeyFile file = tomvik::readKeyFile(keyPath);
    FUZZ_CHECK(file.state != tomvik::KeyFile::State::Failed);
    // A key beyond the limits comes back without lines, so the code below goes on with an empty
    // key and needs no branch for it.
    FUZZ_CHECK(file.state == tomvik::KeyFile::State::Read || file.lines.isEmpty());
    const QStringList* key = &file.lines;
    FUZZ_CHECK(key->size() <= keyBytes.size());
    FUZZ_CHECK(key->size() <= tomvik::kMaxKeyLines);
    for (const QString& line : *key) {
        FUZZ_CHECK(!line.isEmpty());
        FUZZ_CHECK(tomvik::numberCount(line) <= tomvik::kMaxKeyNumbers);
        FUZZ_CHECK(tomvik::numberCount(line) == (line.size() + 1) / 3);
        // Runs one position past each end on purpose. A line of 5 characters has 2 numbers, so j
        // takes 0, 1, 2 and 3, and numberAt has to cope with 0 and 3 as well.
        for (int j = 0; j <= tomvik::numberCount(line) + 1; ++j) {
            const std::optional<int> n = tomvik::numberAt(line, j);
            FUZZ_CHECK(!n || (*n >= -32768 && *n <= 32767));
        }
    }
    const tomvik::NumberMarks marks = tomvik::markNumbers(*key);
    FUZZ_CHECK(marks.szamdb >= 0 && marks.szamdb <= 90);

    // A key saved reads back the same.
    QStringList kept;
    // Lines that keepsItsText turns down are left out, so the comparison by index below has to use
    // kept and not the key.
    for (const QString& line : *key) {
        if (fuzzsupport::keepsItsText(line)) {
            kept.append(line);
        }
    }
    const QString savedPath = folder.programFile(QStringLiteral("mentett.txt"));
    FUZZ_CHECK(tomvik::writeKeyFile(savedPath, kept));
    const tomvik::KeyFile saved = tomvik::readKeyFile(savedPath);
    // Holds for an empty kept as well: a saved key without lines reads back as Read with no lines,
    // not as a failure.
    FUZZ_CHECK(saved.state == tomvik::KeyFile::State::Read);
    const QStringList* back = &saved.lines;
    FUZZ_CHECK(back->size() == kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // The expected text goes through the code page first, since a character that CP1250 lacks
        // cannot come back as it was.
        FUZZ_CHECK(back->at(i) == fuzzsupport::throughCodePage(kept[i]));
    }

    // The catalogue: read line by line; saved, it reads back the same.
    fuzzsupport::writeFile(QStringLiteral("ktippek.inf"), catalogueBytes);
    const tomvik::Catalogue catalogue = tomvik::loadCatalogue(catPath);
    FUZZ_CHECK(catalogue.counted == !catalogueBytes.isEmpty());
    for (const QString& line : catalogue.lines) {
        tomvik::numberCountItem(line);
    }
    const QString catCopy = folder.programFile(QStringLiteral("ktippek2.inf"));
    FUZZ_CHECK(tomvik::saveCatalogue(catCopy, catalogue.lines));
    const tomvik::Catalogue again = tomvik::loadCatalogue(catCopy);
    FUZZ_CHECK(again.lines.size() == catalogue.lines.size());
    for (qsizetype i = 0; i < catalogue.lines.size(); ++i) {
        FUZZ_CHECK(again.lines[i] == fuzzsupport::throughCodePage(catalogue.lines[i]));
    }

    // On a small key the fast run deletes the same lines as the literal one. The window starts
    // a run only with a key loaded.
    const int e = 2 + steer % 6;
    // t runs from 0 to e - 2, and since e is at least 2 the divisor is never 0. With steer 29, e
    // is 2 + 5 = 7 and t is 3 % 6 = 3; with e = 2, t can only be 0.
    const int t = (steer >> 3) % (e - 1);
    const QStringList small = key->mid(0, 12);
    const int szamdb = tomvik::markNumbers(small).szamdb;
    // Bounds the work, as the literal run has to finish for each input. With 12 lines and e = 4,
    // szamdb 18 gives 3060 * 13 = 39780 and runs, while 19 gives 3876 * 13 = 50388 and is skipped.
    if (!small.isEmpty() &&
        tomvik::binomial(szamdb, e) * static_cast<std::uint64_t>(small.size() + 1) <= 40000) {
        compareRuns(small, e, t);
    }
    return 0;
}
