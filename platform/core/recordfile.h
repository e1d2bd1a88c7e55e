#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace platform {

// A file of fixed-length records, addressed by record number from 1. A record holds a text:
// its length as 2 bytes little-endian, then its CP1250 characters, the rest of the record zero.
// Opening never truncates: a missing file is created, an existing one is read and written in
// place, record by record. A file opened for reading only is never created or written, so a
// read-only file can still be read.
class RecordFile {
  public:
    enum class Access { ReadWrite, ReadOnly };

    RecordFile(const QString& path, int recordLength, Access access = Access::ReadWrite);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool isOpen() const;
    int recordLength() const { return recordLength_; }
    // Whole records in the file.
    qint64 recordCount() const;

    // Writes the text into the record. A text that does not fit the record is refused, and the
    // record keeps what it held; false then, and when the write fails.
    bool put(qint64 record, const QString& text);
    // Reads the record's text. A record beyond the end of the file, or one whose length does not
    // fit the record, reads nothing: false, and the target keeps its value.
    bool get(qint64 record, QString& text);

    // Flushes and closes; false when any write failed.
    bool close();

    // One record's bytes holding the text; empty when the text does not fit the record.
    static QByteArray encodeRecord(const QString& text, int recordLength);
    // The text held in one record's bytes; false (target kept) when its length does not fit.
    static bool decodeRecord(const QByteArray& record, QString& text);

  private:
    std::unique_ptr<QFile> file_;
    int recordLength_;
    bool failed_ = false;
};

}  // namespace platform
