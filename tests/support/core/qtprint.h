/*
 * Supplies the PrintTo overloads that GoogleTest looks up for Qt strings and byte arrays.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable Qt texts in GoogleTest's failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Bytes outside printable ASCII appear in hex, so a carriage return shows as \x0D; the backslash
// is escaped too, which keeps the output unambiguous.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            *os << c;
        } else {
            const char* hex = "0123456789ABCDEF";
            *os << "\\x" << hex[u >> 4] << hex[u & 15];
        }
    }
    *os << '"';
}
