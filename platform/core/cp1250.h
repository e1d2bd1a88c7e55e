#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Text files of the suite are 8-bit, code page 1250 (Central European). The table is our own so
// that no codec of the system is needed; a character the code page lacks is written as '?'.
QByteArray encodeCp1250(const QString& text);
QString decodeCp1250(const QByteArray& bytes);

}  // namespace platform
