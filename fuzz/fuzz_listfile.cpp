// List files: what a list box saves with "L" and the evaluation window loads back.
#include "fuzz/support.h"
#include "platform/core/cp1250.h"
#include "statistics/app/core/listfile.h"
#include "statistics/coverage/core/ticket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const int n = input.byte();
    const QByteArray file = input.rest();

    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QString name = orbex::listFileName(n);
    FUZZ_CHECK(!orbex::readListFile(folder.programFile(name)));

    // Any file: its fields to the end, each read taking something of the file.
    fuzzsupport::writeFile(name, file);
    const std::optional<QStringList> fields = orbex::readListFile(folder.programFile(name));
    FUZZ_CHECK(fields.has_value());
    FUZZ_CHECK(fields->size() <= file.size());
    FUZZ_CHECK(fields->isEmpty() == file.isEmpty());
    orbex::loadedLineSize(fields->isEmpty() ? QString() : fields->last());

    // The items of a list saved and loaded again, in their order.
    const QStringList items = fuzzsupport::plainLines(file);
    QString path;
    FUZZ_CHECK(orbex::writeListFile(folder, n, items, path));
    FUZZ_CHECK(path == folder.programFile(name));
    const std::optional<QStringList> back = orbex::readListFile(path);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->size() == items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        FUZZ_CHECK(back->at(i) == fuzzsupport::throughCodePage(items[i]));
    }
    return 0;
}
