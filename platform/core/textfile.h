#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/core/userfile.h"

#include <memory>

namespace platform {

class SafeSave;

// Reads a text file the way the suite's files are read: field by field or line by line.
// The whole file (or its first maxBytes) is taken into memory when opened.
//
// Field read: blanks in front are skipped; a field that starts with '"' runs to the next '"' or
// to the end of its line, whichever comes first (a quote left open never takes in the next
// line), and the rest up to and including the next comma or line end is passed over; any other
// field runs up to the next comma or line end, which is consumed.
// Line read: the rest of the current line; CR LF, a lone LF or a lone CR ends it.
// A read with nothing left fails and leaves its target as it was.
// atEnd() is true once the position reached the file's size. A byte 0x1A ends the file, as on
// Windows: what follows it is not read.
//
// Loops read first and test for the end after the record, so an existing empty file gives one
// pass over an empty record:
//     do { reader.readField(line); ...; } while (!reader.atEnd());
class TextReader {
  public:
    TextReader() = default;
    explicit TextReader(const QString& path, qint64 maxBytes = -1);

    bool open(const QString& path, qint64 maxBytes = -1);
    bool isOpen() const { return open_; }
    // A file of the user's, refused unread when it holds more than limit bytes.
    FileRead openWithin(const QString& path, qint64 limit);
    // The same for a reader that tells the refusal through a flag (when given): true when read.
    bool openWithin(const QString& path, qint64 limit, bool* tooLarge);

    bool readField(QString& target);
    bool readLine(QString& target);
    // One field a line: the line's first field, as a field read gives it (at most maxChars of
    // its characters when maxChars is not negative), and the rest of the line passed over.
    bool readLineField(QString& target, qsizetype maxChars = -1);
    // Whether the last field read opened a quote that its line did not close.
    bool lastFieldUnclosed() const { return unclosed_; }
    bool atEnd() const { return pos_ >= data_.size(); }

    // For readers of bytes already in memory (tests, imports).
    static TextReader fromBytes(const QByteArray& bytes);

  private:
    QByteArray data_;
    qsizetype pos_ = 0;
    bool open_ = false;
    bool unclosed_ = false;
};

// Writes the suite's text records: CR LF written explicitly, CP1250 bytes.
//
// Every writer goes through SafeSave (platform/core/savefile.h): the target is replaced only when
// commit() succeeds, so a failed write (a full disk included) leaves the old file as it was.
// Append writes the existing file's bytes first (creating the file when missing), so an append
// too is whole or not at all. commit() reports every failure of the open, the writes and the
// close; a writer destroyed without commit() leaves the target untouched.
// A writer that rewrites a fixed-name file of the program folder calls setNormalAttributes()
// (platform/core/files.h) first and ignores its result: a missing file is no failure of the
// rewrite.
class TextWriter {
  public:
    enum class Mode { Rewrite, Append };

    explicit TextWriter(const QString& path, Mode mode = Mode::Rewrite);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool isOpen() const;

    void writeQuoted(const QString& text);  // "text" CR LF
    void writePlain(const QString& text);   // text CR LF
    void writeRaw(const QByteArray& bytes);

    bool commit();
    bool failed() const { return failed_; }

  private:
    void put(const QByteArray& bytes);

    std::unique_ptr<SafeSave> save_;
    bool failed_ = false;
    bool committed_ = false;
};

// Whether a rewrite first sets the file's attributes to normal, so that a read-only copy is
// replaced too, or keeps them.
enum class Attributes { Reset, Keep };

// Writes each line as a plain CR LF line, replacing the file only when all of it is written.
// False on any failure; the old file then stays as it was.
bool writePlainLines(const QString& path, const QStringList& lines, Attributes attributes);

// Reads at most the first line of a file, without reading more than maxBytes of it.
// Returns false when the file cannot be opened.
bool readFirstLine(const QString& path, QString& line, qint64 maxBytes = 4096);

}  // namespace platform
