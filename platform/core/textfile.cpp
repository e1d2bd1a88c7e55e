#include "platform/core/textfile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/cp1250.h"
#include "platform/core/files.h"
#include "platform/core/savefile.h"

#include <algorithm>

namespace platform {
namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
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
    return maxBytes < 0 ? file.readAll() : file.read(maxBytes);
}

// Windows reads the byte 0x1A in a text file as its end: editors and programs there often close
// a file with it, and nothing after it is part of the text.
QByteArray untilEndOfFileMark(QByteArray bytes) {
    const qsizetype mark = bytes.indexOf('\x1A');
    if (mark >= 0) {
        bytes.truncate(mark);
    }
    return bytes;
}

struct FieldBounds {
    qsizetype begin = 0;  // the value
    qsizetype end = 0;
    qsizetype next = 0;  // the comma or line end that ends the field, or the size
    bool unclosed = false;
};

// One field from p in text (bytes or the characters of one line): blanks in front skipped; a
// quoted field runs to the next quote or to the end of its line, whichever comes first, and the
// rest up to the next comma or line end is passed over; any other field runs to the next comma
// or line end. A quote left open never takes in the next line.
template <typename Text>
FieldBounds fieldBounds(const Text& text, qsizetype p) {
    const qsizetype size = text.size();
    const auto endsLine = [&text](qsizetype at) {
        return text.at(at) == u'\r' || text.at(at) == u'\n';
    };
    while (p < size && (text.at(p) == u' ' || text.at(p) == u'\t')) {
        ++p;
    }
    FieldBounds field;
    const bool quoted = p < size && text.at(p) == u'"';
    if (quoted) {
        field.begin = ++p;
        while (p < size && text.at(p) != u'"' && !endsLine(p)) {
            ++p;
        }
        field.end = p;
        field.unclosed = p >= size || text.at(p) != u'"';
        if (!field.unclosed) {
            ++p;
        }
    } else {
        field.begin = p;
    }
    while (p < size && text.at(p) != u',' && !endsLine(p)) {
        ++p;
    }
    if (!quoted) {
        field.end = p;
    }
    field.next = p;
    return field;
}

}  // namespace

TextReader::TextReader(const QString& path, qint64 maxBytes) {
    open(path, maxBytes);
}

bool TextReader::open(const QString& path, qint64 maxBytes) {
    data_.clear();
    pos_ = 0;
    open_ = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    data_ = untilEndOfFileMark(readAtMost(file, maxBytes));
    open_ = file.error() == QFileDevice::NoError;
    if (!open_) {
        data_.clear();
    }
    return open_;
}

FileRead TextReader::openWithin(const QString& path, qint64 limit) {
    pos_ = 0;
    const FileRead result = readFileWithin(path, limit, data_);
    data_ = untilEndOfFileMark(std::move(data_));
    open_ = result == FileRead::Read;
    return result;
}

bool TextReader::openWithin(const QString& path, qint64 limit, bool* tooLarge) {
    const FileRead result = openWithin(path, limit);
    if (tooLarge != nullptr) {
        *tooLarge = result == FileRead::TooLarge;
    }
    return result == FileRead::Read;
}

TextReader TextReader::fromBytes(const QByteArray& bytes) {
    TextReader reader;
    reader.data_ = untilEndOfFileMark(bytes);
    reader.open_ = true;
    return reader;
}

bool TextReader::readField(QString& target) {
    if (atEnd()) {
        return false;
    }
    const FieldBounds field = fieldBounds(data_, pos_);
    qsizetype p = field.next;
    if (p < data_.size() && data_.at(p) == ',') {
        ++p;
    } else {
        p = skipLineEnd(data_, p);
    }
    target = decodeCp1250(data_.mid(field.begin, field.end - field.begin));
    unclosed_ = field.unclosed;
    pos_ = p;
    return true;
}

bool TextReader::readLineField(QString& target, qsizetype maxChars) {
    if (atEnd()) {
        return false;
    }
    const FieldBounds field = fieldBounds(data_, pos_);
    const qsizetype length = field.end - field.begin;
    target =
        decodeCp1250(data_.mid(field.begin, maxChars < 0 ? length : std::min(length, maxChars)));
    unclosed_ = field.unclosed;
    qsizetype p = field.next;
    while (p < data_.size() && !isLineEnd(data_.at(p))) {
        ++p;
    }
    pos_ = skipLineEnd(data_, p);
    return true;
}

bool TextReader::readLine(QString& target) {
    if (atEnd()) {
        return false;
    }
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
    if (committed_) {
        return !failed_;
    }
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
    const QByteArray head = untilEndOfFileMark(file.read(maxBytes < 0 ? 4096 : maxBytes));
    qsizetype end = 0;
    while (end < head.size() && !isLineEnd(head.at(end))) {
        ++end;
    }
    line = decodeCp1250(head.left(end));
    return true;
}

}  // namespace platform
