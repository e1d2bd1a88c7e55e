#pragma once

#include "platform/core/files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets. A property that does not hold stops the run with a message, so
// the fuzzer keeps the input and the replay of the corpora fails.
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : fuzzsupport::fail(#condition, __FILE__, __LINE__))

namespace fuzzsupport {

[[noreturn]] void fail(const char* condition, const char* file, int line);

// One scratch program folder for the whole run; each input starts from an empty folder.
const platform::UserFolder& freshFolder();
QString writeFile(const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& name);

// The fuzzer's bytes taken apart: a few leading bytes steer a target, the rest is a file.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                         static_cast<qsizetype>(size))) {}

    // The next byte, 0 when none is left.
    std::uint8_t byte();
    // The bytes up to the next 0 byte (or the end), which is consumed.
    QByteArray part();
    // Everything not taken yet.
    QByteArray rest() const;
    const QByteArray& all() const { return bytes_; }

  private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// Texts that a writer of plain lines or fields must give back unchanged: the bytes decoded as
// CP1250, without line ends, quotes, commas, the end-of-file mark 0x1A and blanks at the front.
QString plainText(const QByteArray& bytes);
QStringList plainLines(const QByteArray& bytes);

// A text as it comes back from a file: characters CP1250 lacks become '?'.
QString throughCodePage(const QString& text);
// A field or line that a writer of plain lines gives back as it was: nothing in front that the
// reader skips or takes for a quote, no comma, no line end.
bool keepsItsText(const QString& line);

}  // namespace fuzzsupport
