// The field and line reader over any bytes, and the writer's records read back.
#include "fuzz/support.h"
#include "platform/core/cp1250.h"
#include "platform/core/textfile.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kUntouched = QStringLiteral("\x01untouched");

// Reads the bytes to their end, field or line as the steering byte says, and checks that every
// read that succeeds moves forward and that one that fails changes nothing.
void readAll(const QByteArray& bytes, std::uint8_t steer) {
    platform::TextReader reader = platform::TextReader::fromBytes(bytes);
    qsizetype reads = 0;
    for (int i = 0;; ++i) {
        const bool wasAtEnd = reader.atEnd();
        QString target = kUntouched;
        const bool byLine = (steer >> (i % 8)) & 1;
        const bool ok = byLine ? reader.readLine(target) : reader.readField(target);
        if (!ok) {
            FUZZ_CHECK(target == kUntouched);
            FUZZ_CHECK(wasAtEnd);
            FUZZ_CHECK(reader.atEnd());
            break;
        }
        FUZZ_CHECK(!wasAtEnd);
        // Each successful read takes at least one byte, so there are never more than bytes.
        ++reads;
        FUZZ_CHECK(reads <= bytes.size());
        FUZZ_CHECK(!target.contains(QLatin1Char('\r')) || !byLine);
        FUZZ_CHECK(!target.contains(QLatin1Char('\n')) || !byLine);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Input input(data, size);
    const std::uint8_t steer = input.byte();
    const QByteArray rest = input.rest();

    readAll(rest, steer);
    readAll(input.all(), static_cast<std::uint8_t>(~steer));

    // A file passed through unchanged keeps its bytes, every byte value included.
    FUZZ_CHECK(platform::encodeCp1250(platform::decodeCp1250(rest)) == rest);

    // What the writer writes, the reader gives back: quoted records by fields, plain lines by
    // lines, whatever the texts hold apart from line ends, quotes and commas.
    const platform::UserFolder& folder = fuzzsupport::freshFolder();
    const QStringList texts = fuzzsupport::plainLines(rest);
    const QString path = folder.programFile(QStringLiteral("records.txt"));
    {
        platform::TextWriter writer(path);
        FUZZ_CHECK(writer.isOpen());
        for (const QString& text : texts) {
            if (steer & 1) {
                writer.writeQuoted(text);
            } else {
                writer.writePlain(text);
            }
        }
        FUZZ_CHECK(writer.commit());
    }
    platform::TextReader reader(path);
    FUZZ_CHECK(reader.isOpen());
    // Code points CP1250 lacks are written as '?': compare with what the table makes of them.
    for (const QString& text : texts) {
        const QString expected = fuzzsupport::throughCodePage(text);
        QString got;
        FUZZ_CHECK((steer & 2) ? reader.readLine(got) : reader.readField(got));
        if (steer & 2) {
            FUZZ_CHECK(got ==
                       ((steer & 1) ? QLatin1Char('"') + expected + QLatin1Char('"') : expected));
        } else {
            FUZZ_CHECK(got == expected);
        }
    }
    FUZZ_CHECK(reader.atEnd());
    return 0;
}
