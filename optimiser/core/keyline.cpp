#include "optimiser/core/keyline.h"

#include "platform/core/textfile.h"

namespace tomvik {

NumberMarks markNumbers(const QStringList& lines) {
    NumberMarks marks;
    for (const QString& line : lines) {
        const int count = numberCount(line);
        for (int j = 1; j <= count; ++j) {
            const auto v = numberAt(line, j);
            if (v && *v >= 0 && *v <= 90) {
                marks.hasznalt[static_cast<std::size_t>(*v)] = 1;
            }
        }
    }
    for (int v = 1; v <= 90; ++v) {
        marks.szamdb += marks.hasznalt[static_cast<std::size_t>(v)];
    }
    return marks;
}

std::optional<QStringList> readKeyFile(const QString& path) {
    platform::TextReader reader;
    if (!reader.open(path)) {
        return std::nullopt;
    }
    QStringList lines;
    while (!reader.atEnd()) {
        QString field;
        if (!reader.readField(field)) {
            break;
        }
        if (!field.isEmpty()) {
            lines.append(field);
        }
    }
    return lines;
}

bool writeKeyFile(const QString& path, const QStringList& lines) {
    // The saved key replaces the chosen file with its attributes as they are.
    return platform::writePlainLines(path, lines, platform::Attributes::Keep);
}

}  // namespace tomvik
