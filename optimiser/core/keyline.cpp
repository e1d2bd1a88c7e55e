/*
 * Reads a key file into a list of lines, writes such a list back, and marks which numbers the
 * lines use. Reading starts from the Failed state and changes it only once the file has opened or
 * proved too large. Lines are handed over only with the state Read.
 */
#include "optimiser/core/keyline.h"

#include "platform/core/textfile.h"

#include <QDir>

namespace tomvik {

NumberMarks markNumbers(const QStringList& lines) {
    NumberMarks marks;
    for (const QString& line : lines) {
        const int count = numberCount(line);
        for (int j = 1; j <= count; ++j) {
            const auto v = numberAt(line, j);
            // The range test also keeps the index inside the 91 marks. A repeated number sets the
            // same mark again, so szamdb counts it once.
            if (v && *v >= 0 && *v <= 90) {
                marks.hasznalt[static_cast<std::size_t>(*v)] = 1;
            }
        }
    }
    // Starts at 1: a 0 in a line is marked but not counted.
    for (int v = 1; v <= 90; ++v) {
        marks.szamdb += marks.hasznalt[static_cast<std::size_t>(v)];
    }
    return marks;
}

KeyFile readKeyFile(const QString& path) {
    KeyFile key;
    platform::TextReader reader;
    switch (reader.openWithin(path, kKeyFileLimit)) {
        case platform::FileRead::Failed:
            return key;
        case platform::FileRead::TooLarge:
            key.state = KeyFile::State::BeyondLimits;
            return key;
        case platform::FileRead::Read:
            break;
    }
    while (!reader.atEnd()) {
        QString field;
        if (!reader.readField(field)) {
            break;
        }
        if (field.isEmpty()) {
            continue;
        }
        if (key.lines.size() == kMaxKeyLines || numberCount(field) > kMaxKeyNumbers) {
            key.lines.clear();
            key.state = KeyFile::State::BeyondLimits;
            return key;
        }
        key.lines.append(field);
    }
    key.state = KeyFile::State::Read;
    return key;
}

QString beyondLimitsMessage(const QString& path) {
    return QStringLiteral("A(z) ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" kulcs nem tölthető be: legfeljebb ") + QString::number(kMaxKeyLines) +
           QStringLiteral(" sora és soronként legfeljebb ") + QString::number(kMaxKeyNumbers) +
           QStringLiteral(" száma lehet !");
}

bool writeKeyFile(const QString& path, const QStringList& lines) {
    // The saved key replaces the chosen file with its attributes as they are.
    return platform::writePlainLines(path, lines, platform::Attributes::Keep);
}

}  // namespace tomvik
