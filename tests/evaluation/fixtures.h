#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace druvantest {

// A huzaspar line: the serial, then the machine and the hand draw, " nn" each.
inline QString week(int serial, std::initializer_list<int> machine,
                    std::initializer_list<int> hand) {
    QString line = QString::asprintf("%04d", serial);
    for (int n : machine) {
        line += QString::asprintf(" %02d", n);
    }
    for (int n : hand) {
        line += QString::asprintf(" %02d", n);
    }
    return line;
}

// A kulcssor line: two digits and a blank per number, in the order given.
inline QString keyLine(const std::vector<int>& numbers) {
    QString line;
    for (int n : numbers) {
        line += QString::asprintf("%02d ", n);
    }
    return line;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    file.write(bytes);
}

// Plain lines ended by CR LF.
inline void writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    writeBytes(path, bytes);
}

// The archive's quoted records.
inline void writeArchive(const QString& path, const QStringList& weeks) {
    QByteArray bytes;
    for (const QString& line : weeks) {
        bytes += '"' + line.toLatin1() + "\"\r\n";
    }
    writeBytes(path, bytes);
}

inline QByteArray keyBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

}  // namespace druvantest
