/*
 * Reads and writes text in code page 1250 as fields, lines or raw bytes. A reader takes its data
 * in one go and then moves a position over the bytes in memory; fields and lines can be read in
 * turn, since both leave the position at the start of what follows. A writer hands its bytes to a
 * SafeSave and remembers a failure, so a caller can write line after line unchecked and ask
 * commit() for the result.
 */
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/savefile.h"

namespace platform {
namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Passes over one line end at pos: CR LF, a lone LF or a lone CR.
qsizetype skipLineEnd(const QByteArray& data, qsizetype pos) {
    if (pos < data.size() && data.at(pos) == '\r') {
        ++pos;
        if (pos < data.size() && data.at(pos) == '\n') {
            ++pos;
        }
    } else if (pos < data.size() && data.at(pos) == '\n') {
        ++pos;
    }
    return pos;
}

QByteArray readAtMost(QFile& file, qint64 maxBytes) {
    // A negative limit means none. With a limit, the rest of a longer file is left out and the
    // read still counts as successful.
    return maxBytes < 0 ? file.readAll() : file.read(maxBytes);
}

}  // namespace

TextReader::TextReader(const QString& path, qint64 maxBytes) {
    open(path, maxBytes);
}

bool TextReader::open(const QString& path, qint64 maxBytes) {
    // Everything is reset first, so a reader can be opened again, and after a failure it holds
    // nothing of the earlier file.
    data_.clear();
    pos_ = 0;
    open_ = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    data_ = readAtMost(file, maxBytes);
    open_ = file.error() == QFileDevice::NoError;
    if (!open_) {
        data_.clear();
    }
    return open_;
}

TextReader TextReader::fromBytes(const QByteArray& bytes) {
    TextReader reader;
    reader.data_ = bytes;
    reader.open_ = true;
    return reader;
}

bool TextReader::readField(QString& target) {
    if (atEnd()) {
        return false;
    }
    const qsizetype size = data_.size();
    qsizetype p = pos_;
    // Blanks before a field are dropped, but those after an unquoted one belong to it.
    while (p < size && isBlank(data_.at(p))) {
        ++p;
    }
    qsizetype begin = p;
    qsizetype end = p;
    if (p < size && data_.at(p) == '"') {
        begin = p + 1;
        // Commas and line ends between quotes are part of the text. From the line "A, b" x,12 the
        // first call gives A, b and passes over the x; the next gives 12.
        end = data_.indexOf('"', begin);
        // Without a closing quote the field runs to the end of the data, over any line ends.
        if (end < 0) {
            end = size;
        }
        // The rest up to the next comma or line end is passed over.
        p = end < size ? end + 1 : size;
        while (p < size && data_.at(p) != ',' && !isLineEnd(data_.at(p))) {
            ++p;
        }
    } else {
        while (p < size && data_.at(p) != ',' && !isLineEnd(data_.at(p))) {
            ++p;
        }
        end = p;
    }
    // Just one separator is consumed, so a,,b gives an empty second field. A comma right before a
    // line end likewise leaves one empty field, which takes that line end with it.
    if (p < size && data_.at(p) == ',') {
        ++p;
    } else {
        p = skipLineEnd(data_, p);
    }
    target = decodeCp1250(data_.mid(begin, end - begin));
    pos_ = p;
    return true;
}

bool TextReader::readLine(QString& target) {
    if (atEnd()) {
        return false;
    }
    // Starts where the last read stopped: after some fields this gives the rest of their line.
    qsizetype p = pos_;
    while (p < data_.size() && !isLineEnd(data_.at(p))) {
        ++p;
    }
    target = decodeCp1250(data_.mid(pos_, p - pos_));
    pos_ = skipLineEnd(data_, p);
    return true;
}

TextWriter::TextWriter(const QString& path, Mode mode) : save_(std::make_unique<SafeSave>(path)) {
    failed_ = save_->failed();
    if (mode == Mode::Append && !failed_ && QFileInfo::exists(path)) {
        // An append replaces the file as well, with the old bytes first, so that a failure
        // never leaves half a line at its end.
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            failed_ = true;
        } else {
            const QByteArray bytes = old.readAll();
            // Set before put(), which then passes on nothing from a failed read.
            failed_ = old.error() != QFileDevice::NoError;
            put(bytes);
        }
    }
}

// An unfinished writer is discarded by SafeSave: the target stays as it was.
TextWriter::~TextWriter() = default;

bool TextWriter::isOpen() const {
    return !committed_ && save_->isOpen();
}

void TextWriter::writeQuoted(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() + 4);
    bytes.append('"').append(encodeCp1250(text)).append('"').append("\r\n");
    put(bytes);
}

void TextWriter::writePlain(const QString& text) {
    put(encodeCp1250(text).append("\r\n"));
}

void TextWriter::writeRaw(const QByteArray& bytes) {
    put(bytes);
}

void TextWriter::put(const QByteArray& bytes) {
    // Nothing is written after a failure, so a later write that succeeds cannot clear failed_.
    if (failed_ || committed_ || bytes.isEmpty()) {
        return;
    }
    failed_ = !save_->write(bytes);
}

bool writePlainLines(const QString& path, const QStringList& lines, Attributes attributes) {
    if (attributes == Attributes::Reset) {
        setNormalAttributes(path);
    }
    TextWriter writer(path);
    for (const QString& line : lines) {
        writer.writePlain(line);
    }
    return writer.commit();
}

bool TextWriter::commit() {
    // A second call repeats the first result without saving again.
    if (committed_) {
        return !failed_;
    }
    // Set even when the save fails: from here on put() ignores what it is given and isOpen() is
    // false.
    committed_ = true;
    if (failed_) {
        save_->discard();
        return false;
    }
    failed_ = !save_->commit();
    return !failed_;
}

bool readFirstLine(const QString& path, QString& line, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A negative limit means 4096 bytes here, not the whole file. A first line longer than the
    // limit is cut there, and an empty file gives an empty line.
    const QByteArray head = file.read(maxBytes < 0 ? 4096 : maxBytes);
    qsizetype end = 0;
    while (end < head.size() && !isLineEnd(head.at(end))) {
        ++end;
    }
    line = decodeCp1250(head.left(end));
    return true;
}

}  // namespace platform
