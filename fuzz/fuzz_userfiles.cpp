// Every bounded reader of a user's file over the fuzzer's bytes: a file within what its format
// holds is read, never refused; the same file grown far beyond every format (a sparse tail, so
// it costs no disk) is refused by each reader without reading it.
#include "common/core/draws.h"
#include "evaluation/core/archive.h"
#include "evaluation/core/keyline.h"
#include "fuzz/support.h"
#include "optimiser/core/catalogue.h"
#include "optimiser/core/keyline.h"
#include "platform/core/userfile.h"
#include "statistics/app/core/listfile.h"
#include "statistics/coverage/core/keyfile.h"
#include "statistics/main/core/archive.h"
#include "statistics/main/core/start.h"
#include "statistics/triplets/core/store.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Beyond the largest limit of any reader.
constexpr qint64 kBeyondEveryFormat = qint64{64} * 1024 * 1024 + 1;

// Ties a file name to a call of one reader. The function is called twice for an input, on the file
// as written and on the grown one, so the checks inside it must hold in both cases and only its
// return value may differ.
struct Reader {
    const char* file;
    // True when the reader refused the file as too large; it must also have read nothing.
    std::function<bool(const platform::UserFolder&, const QString& path)> refused;
};

// Built on the first call and kept, so the references handed out stay valid. The position in the
// table decides which input byte selects an entry: with 11 entries, byte 13 picks index 2.
// Inserting an entry in the middle therefore changes what existing inputs exercise. Two entries
// share orbex.arh because two separate readers take that file.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> table = {
        {"orbex.arh",
         [](const platform::UserFolder&, const QString& path) {
             QStringList lines;
             const platform::FileRead read = druvan::readArchive(path, lines);
             // The file has been written before any entry runs, so Failed is wrong here even for
             // the grown file; only Read and TooLarge are left.
             FUZZ_CHECK(read != platform::FileRead::Failed);
             FUZZ_CHECK(read == platform::FileRead::Read || lines.isEmpty());
             return read == platform::FileRead::TooLarge;
         }},
        {"kulcs.txt",
         [](const platform::UserFolder&, const QString& path) {
             const auto key = druvan::loadKeyLines(path);
             // This reader returns a value even when it refuses the file and reports the refusal
             // in tooLarge, unlike the readers below that return nothing in that case.
             FUZZ_CHECK(key.has_value());
             FUZZ_CHECK(!key->tooLarge || (key->lines.isEmpty() && key->count == 0));
             return key->tooLarge;
         }},
        {"orbex.arh",
         [](const platform::UserFolder&, const QString& path) {
             const orbex::ArchiveContents contents = orbex::readArchive(path);
             const bool tooLarge = contents.state == orbex::ArchiveContents::State::TooLarge;
             FUZZ_CHECK(!tooLarge || (contents.weeks.empty() && contents.records == 0));
             bool countTooLarge = false;
             const std::optional<int> count = orbex::countRecords(path, &countTooLarge);
             // Reading the archive and only counting its records must draw the line at the same
             // size, and a count exists exactly when the file was not refused.
             FUZZ_CHECK(countTooLarge == tooLarge && count.has_value() == !tooLarge);
             return tooLarge;
         }},
        {"orbex.old",
         [](const platform::UserFolder& folder, const QString&) {
             bool tooLarge = false;
             const auto selection = orbex::readSelection(folder, &tooLarge);
             // Checked in one direction only: a small file without any weeks gives no selection
             // either, so a missing selection does not prove a refusal. The flag alone decides the
             // result.
             FUZZ_CHECK(!tooLarge || !selection);
             return tooLarge;
         }},
        {"elozo7.txt",
         [](const platform::UserFolder& folder, const QString&) {
             bool tooLarge = false;
             const auto note = orbex::readNote(folder, &tooLarge);
             // Exactly one of the two holds: a note, which may be empty, or the refusal.
             FUZZ_CHECK(note.has_value() != tooLarge);
             return tooLarge;
         }},
        {"ykulcs.txt",
         [](const platform::UserFolder&, const QString& path) {
             bool tooLarge = false;
             const auto fields = orbex::readKeyFields(path, &tooLarge);
             FUZZ_CHECK(fields.has_value() != tooLarge);
             // The size question asked on its own must give the same answer as the read, or a
             // caller that asks first could be told something else than the read then does.
             FUZZ_CHECK(orbex::keyFileTooLarge(path) == tooLarge);
             return tooLarge;
         }},
        {"lista001.txt",
         [](const platform::UserFolder&, const QString& path) {
             bool tooLarge = false;
             const auto fields = orbex::readListFile(path, &tooLarge);
             FUZZ_CHECK(fields.has_value() != tooLarge);
             return tooLarge;
         }},
        {"tomvik.txt",
         [](const platform::UserFolder&, const QString& path) {
             // BeyondLimits has two causes here, too many bytes or lines beyond the limits. A
             // short file can meet the second, so the result also looks at the file size and
             // counts only the first as a refusal.
             const tomvik::KeyFile key = tomvik::readKeyFile(path);
             FUZZ_CHECK(key.state != tomvik::KeyFile::State::Failed);
             FUZZ_CHECK(key.lines.size() <= tomvik::kMaxKeyLines);
             // Within the bytes, only the lines' limits refuse a key.
             return key.state == tomvik::KeyFile::State::BeyondLimits &&
                    QFile(path).size() > tomvik::kKeyFileLimit;
         }},
        {"ktippek.inf",
         [](const platform::UserFolder&, const QString& path) {
             const tomvik::Catalogue catalogue = tomvik::loadCatalogue(path);
             // A catalogue refused for its size is marked unreadable as well, so code that tests
             // only unreadable also notices it.
             FUZZ_CHECK(!catalogue.tooLarge || (catalogue.unreadable && catalogue.lines.isEmpty()));
             return catalogue.tooLarge;
         }},
        {"orbex.txt",
         [](const platform::UserFolder&, const QString& path) {
             QStringList records;
             // There is no flag for the size here, only success or failure. As the file is known
             // to exist, a failed read is taken as the refusal, and it must leave no records
             // behind.
             const bool read = common::readDrawRecords(path, records);
             FUZZ_CHECK(read || records.isEmpty());
             return !read;
         }},
        {"het.txt",
         [](const platform::UserFolder& folder, const QString&) {
             // het.txt holds one number; a longer file is refused at once.
             return !orbex::readCountedWeek(folder).has_value();
         }},
    };
    return table;
}

}  // namespace

// The first byte picks the reader and the rest becomes its file. The reader must accept that file,
// then refuse it once it has grown. The order matters, since growing changes the same file in
// place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const Reader& reader = readers()[input.byte() % readers().size()];
    const QByteArray bytes = input.rest();
    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString path = fuzzsupport::writeFile(QString::fromLatin1(reader.file), bytes);

    // The inputs stay far below every limit except het.txt's.
    if (QLatin1String(reader.file) != QLatin1String("het.txt") || bytes.size() <= 4096) {
        FUZZ_CHECK(!reader.refused(folder, path));
    }
    // Growing keeps the fuzzer's bytes at the front, so the reader meets the same beginning as
    // before and only the size can make it refuse.
    QFile grown(path);
    FUZZ_CHECK(grown.resize(kBeyondEveryFormat));
    // This second call also runs the entry's own checks on a refused file, which is where the
    // rules about empty results come into play.
    FUZZ_CHECK(reader.refused(folder, path));
    return 0;
}
