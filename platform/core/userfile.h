#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class Desktop;

// Every reader of a file in the user's folder (or one the user chose) reads at most what its
// format can hold, with a margin: a larger file is refused without being read, so that a huge
// file costs neither the memory nor the time of reading it, and the program goes on with what
// it had.
enum class FileRead { Read, Failed, TooLarge };

// The file's bytes when it holds at most limit of them. The size answers at once for a plain
// file; for any other (a pipe, a device) one byte beyond the limit does.
FileRead readFileWithin(const QString& path, qint64 limit, QByteArray& bytes);

// The refusal of a file that is too large, naming it.
QString tooLargeMessage(const QString& path);
void refuseTooLarge(Desktop& desktop, const QString& path);

}  // namespace platform
