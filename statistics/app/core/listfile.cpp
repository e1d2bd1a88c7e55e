/*
 * Names, writes and reads back the numbered list files, and words the two reports of a save. It
 * keeps no state: the caller supplies the save number and shows the message.
 */
#include "statistics/app/core/listfile.h"

#include "common/core/kulcssor.h"
#include "common/core/numbers.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <QDir>

namespace orbex {

QString listFileName(int n) {
    // Save 7 gives lista007.txt, save 1234 gives lista1234.txt.
    return QStringLiteral("lista") + common::formaz(n, QStringLiteral("000")) +
           QStringLiteral(".txt");
}

bool writeListFile(const platform::UserFolder& folder, int n, const QStringList& items,
                   QString& path) {
    // Set before the write, so that the caller can name the file in the failure message as well.
    path = folder.programFile(listFileName(n));
    return platform::writePlainLines(path, items, platform::Attributes::Reset);
}

std::optional<QStringList> readListFile(const QString& path, bool* tooLarge) {
    platform::TextReader reader;
    if (!reader.openWithin(path, common::keyFileLimit, tooLarge)) {
        return std::nullopt;
    }
    QStringList fields;
    QString field;
    while (reader.readField(field)) {
        fields.append(field);
    }
    // A file that opens but yields no field gives an empty list, not nullopt.
    return fields;
}

QString listSavedMessage(const QString& path) {
    return QStringLiteral("A mentés az ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" file-ba történt !");
}

QString listFailedMessage(const QString& path) {
    return QStringLiteral("A mentés nem sikerült: ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" !");
}

}  // namespace orbex
