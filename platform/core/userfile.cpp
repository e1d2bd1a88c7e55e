/*
 * Reads a file into memory under a byte limit and words the refusal for one that exceeds it. The
 * read shows nothing itself: its caller gets the result and decides whether to tell the user.
 */
#include "platform/core/userfile.h"

#include "platform/core/desktop.h"

#include <QDir>
#include <QFile>

namespace platform {

FileRead readFileWithin(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileRead::Failed;
    }
    if (file.size() > limit) {
        return FileRead::TooLarge;
    }
    // One byte more than allowed tells a full file from an oversized one: with a limit of 10,
    // getting 11 bytes means too large.
    QByteArray read = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        return FileRead::Failed;
    }
    if (read.size() > limit) {
        return FileRead::TooLarge;
    }
    bytes = std::move(read);
    return FileRead::Read;
}

QString tooLargeMessage(const QString& path) {
    return QStringLiteral("A(z) ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" állomány túl nagy, nem olvasom be !");
}

void refuseTooLarge(Desktop& desktop, const QString& path) {
    desktop.messageBox(tooLargeMessage(path), MsgIcon::Critical, MsgButtons::Ok,
                       QStringLiteral("Kesmar-Soft/2010"));
}

}  // namespace platform
