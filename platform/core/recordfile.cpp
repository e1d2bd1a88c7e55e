/*
 * Keeps texts in numbered slots of equal size, so a record's place follows from its number alone.
 * put() and get() each seek afresh and may be called in any order. A null file_ means closed or
 * never opened, and every method tests for it first.
 */
#include "platform/core/recordfile.h"

#include <QFile>

#include "platform/core/cp1250.h"

namespace platform {

RecordFile::RecordFile(const QString& path, int recordLength, Access access)
    : file_(std::make_unique<QFile>(path)), recordLength_(recordLength) {
    const QIODevice::OpenMode mode =
        access == Access::ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (recordLength_ < 2 || !file_->open(mode)) {
        file_.reset();
    }
}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::isOpen() const {
    return file_ != nullptr;
}

qint64 RecordFile::recordCount() const {
    // The division leaves out an incomplete last record: 250 bytes at length 100 count as 2.
    return file_ ? file_->size() / recordLength_ : 0;
}

QByteArray RecordFile::encodeRecord(const QString& text, int recordLength) {
    const QByteArray bytes = encodeCp1250(text);
    if (recordLength < 2 || bytes.size() > recordLength - 2) {
        return {};
    }
    // Filling with zeros wipes the tail of a longer text stored there before.
    QByteArray data(recordLength, '\0');
    // Low byte first: a length of 300 (0x012C) is stored as 2C 01.
    data[0] = static_cast<char>(bytes.size() & 0xFF);
    data[1] = static_cast<char>((bytes.size() >> 8) & 0xFF);
    data.replace(2, bytes.size(), bytes);
    return data;
}

bool RecordFile::decodeRecord(const QByteArray& record, QString& text) {
    if (record.size() < 2) {
        return false;
    }
    // Without the unsigned casts, a byte above 127 could turn negative and spoil the length.
    const int length =
        static_cast<unsigned char>(record.at(0)) | (static_cast<unsigned char>(record.at(1)) << 8);
    if (length > record.size() - 2) {
        return false;
    }
    text = decodeCp1250(record.mid(2, length));
    return true;
}

bool RecordFile::put(qint64 record, const QString& text) {
    if (!file_ || record < 1) {
        return false;
    }
    const QByteArray data = encodeRecord(text, recordLength_);
    if (data.isEmpty()) {
        return false;
    }
    if (!file_->seek((record - 1) * recordLength_) || file_->write(data) != data.size()) {
        // Stays set, so close() reports it even if later writes succeed; a text refused for its
        // length does not set it.
        failed_ = true;
        return false;
    }
    return true;
}

bool RecordFile::get(qint64 record, QString& text) {
    if (!file_ || record < 1 || record > recordCount()) {
        return false;
    }
    if (!file_->seek((record - 1) * recordLength_)) {
        return false;
    }
    const QByteArray data = file_->read(recordLength_);
    if (data.size() != recordLength_) {
        return false;
    }
    return decodeRecord(data, text);
}

bool RecordFile::close() {
    if (!file_) {
        return !failed_;
    }
    // Buffered bytes may fail to reach the file only here, so the result counts as a write
    // failure.
    if (!file_->flush()) {
        failed_ = true;
    }
    file_->close();
    file_.reset();
    return !failed_;
}

}  // namespace platform
