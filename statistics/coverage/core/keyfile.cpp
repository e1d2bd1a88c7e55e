/*
 * Writes and reads the key files and marking files of the number grids, and builds the messages
 * that go with them. The writers of a single line turn the numbers into text through kulcssorText
 * and return commit's result, so a line counts as saved only once commit has returned true.
 * Reading gives back raw fields, which markedByFields turns into numbers again.
 */
#include "statistics/coverage/core/keyfile.h"

#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace orbex {

bool createKeyFile(const QString& path, const std::vector<int>& numbers) {
    platform::setNormalAttributes(path);
    platform::TextWriter writer(path, platform::TextWriter::Mode::Rewrite);
    writer.writePlain(common::kulcssorText(numbers));
    return writer.commit();
}

bool appendKeyLine(const QString& path, const std::vector<int>& numbers) {
    platform::TextWriter writer(path, platform::TextWriter::Mode::Append);
    writer.writePlain(common::kulcssorText(numbers));
    return writer.commit();
}

std::optional<QStringList> readKeyFields(const QString& path, bool* tooLarge) {
    platform::TextReader reader;
    // Both failures end in nullopt; only tooLarge, when the caller passes it, tells them apart.
    if (!reader.openWithin(path, common::keyFileLimit, tooLarge)) {
        return std::nullopt;
    }
    QStringList fields;
    while (!reader.atEnd()) {
        QString field;
        reader.readField(field);
        fields.append(field);
    }
    return fields;
}

bool keyFileTooLarge(const QString& path) {
    // QFileInfo gives size 0 for a missing file, so the answer is then false and an append can go
    // on to create it.
    return QFileInfo(path).size() > common::keyFileLimit;
}

bool rewriteKeyFile(const QString& path, const QStringList& lines) {
    return platform::writePlainLines(path, lines, platform::Attributes::Reset);
}

QString keyCountMessage(const QString& fileText, int count) {
    return fileText + common::szamszoveg(count) + QStringLiteral(" db. !");
}

bool writeMarkingFile(const QString& path, const std::vector<int>& numbers) {
    platform::TextWriter writer(path, platform::TextWriter::Mode::Rewrite);
    writer.writePlain(common::kulcssorText(numbers));
    return writer.commit();
}

QString markingSaveFailedMessage(const QString& name) {
    return QStringLiteral("Hiba a ") + name + QStringLiteral(" mentésekor - sikertelen mentés !");
}

std::vector<int> markedByFields(const QStringList& fields) {
    std::array<int, 36> flags{};
    for (const QString& field : fields) {
        // Only a whole number names a button: "3.5" marks neither 3 nor 4.
        for (const double v : common::kulcssorValues(field)) {
            // The range test comes before the cast and keeps the index inside the table. A number
            // met in several fields sets the same flag again, so it is returned once.
            if (v >= 1 && v <= 35 && v == std::floor(v)) {
                flags[static_cast<std::size_t>(v)] = 1;
            }
        }
    }
    return flaggedNumbers(flags);
}

}  // namespace orbex
