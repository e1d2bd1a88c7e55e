/*
 * Gives fuzz targets a scratch folder on disk, a reader that cuts the fuzzer's bytes into pieces,
 * and text helpers built on CP1250. freshFolder empties the folder that writeFile and readFile
 * then work in, so it has to run before the files of an input are written. The Input methods share
 * one read position, which byte and part move forward and rest leaves alone.
 */
#include "fuzz/support.h"

#include "platform/core/cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

void fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

namespace {

struct Scratch {
    // Must stay ahead of folder, which is initialised from this directory's path; members are
    // built in the order they are declared.
    QTemporaryDir dir;
    platform::UserFolder folder{dir.path()};
};

// The folder is made on the first call and removed when the program exits normally. After fail it
// stays on disk, because abort runs no destructors.
Scratch& scratch() {
    static Scratch s;
    if (!s.dir.isValid()) {
        fail("scratch folder created", __FILE__, __LINE__);
    }
    return s;
}

}  // namespace

const platform::UserFolder& freshFolder() {
    Scratch& s = scratch();
    QDir dir(s.dir.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                             QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        // QFile::remove does not delete directories, so a failure here sends the entry on to the
        // recursive removal.
        if (!QFile::remove(path)) {
            QDir(path).removeRecursively();
        }
    }
    return s.folder;
}

QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(scratch().dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        fail("fixture written", __FILE__, __LINE__);
    }
    return path;
}

QByteArray readFile(const QString& name) {
    QFile file(QDir(scratch().dir.path()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::uint8_t Input::byte() {
    if (pos_ >= bytes_.size()) {
        return 0;
    }
    return static_cast<std::uint8_t>(bytes_.at(pos_++));
}

QByteArray Input::part() {
    if (pos_ >= bytes_.size()) {
        return {};
    }
    qsizetype end = bytes_.indexOf('\0', pos_);
    if (end < 0) {
        end = bytes_.size();
    }
    // Copies the bytes, so the piece does not depend on the fuzzer's buffer, which bytes_ only
    // refers to.
    QByteArray piece(bytes_.constData() + pos_, end - pos_);
    // With the bytes "ab", 0, "cd" the first call returns "ab" and moves to 3, past the zero; the
    // second returns "cd" and stops at 5, the size.
    pos_ = end < bytes_.size() ? end + 1 : end;
    return piece;
}

QByteArray Input::rest() const {
    return QByteArray(bytes_.constData() + pos_, bytes_.size() - pos_);
}

QString plainText(const QByteArray& bytes) {
    QByteArray kept;
    for (const char c : bytes) {
        // 0x1A is the end of a text file, as on Windows: no line can hold it.
        if (c != '\r' && c != '\n' && c != '"' && c != ',' && c != '\0' && c != '\x1a') {
            kept.append(c);
        }
    }
    // Blanks are skipped after the filtering, since a dropped character can bring one to the
    // front: a quote, a space and "x" give "x".
    qsizetype front = 0;
    while (front < kept.size() && (kept.at(front) == ' ' || kept.at(front) == '\t')) {
        ++front;
    }
    return platform::decodeCp1250(kept.mid(front));
}

QStringList plainLines(const QByteArray& bytes) {
    QStringList lines;
    for (const QByteArray& piece : bytes.split('\n')) {
        lines.append(plainText(piece));
    }
    return lines;
}

QString throughCodePage(const QString& text) {
    return platform::decodeCp1250(platform::encodeCp1250(text));
}

bool keepsItsText(const QString& line) {
    return !line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1Char('\t')) &&
           !line.startsWith(QLatin1Char('"')) && !line.contains(QLatin1Char(',')) &&
           !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n'));
}

}  // namespace fuzzsupport
