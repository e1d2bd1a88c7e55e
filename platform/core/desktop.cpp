/*
 * String work for file dialogs: filter text becomes Qt name filters, and a typed name gets its
 * default extension. Neither function touches the disk.
 */
#include "platform/core/desktop.h"

namespace platform {

QStringList convertDialogFilter(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates patterns with blanks, so "Text|*.txt;*.csv" becomes "Text (*.txt *.csv)".
        const QString patterns = parts.at(i + 1).trimmed().replace(u';', u' ');
        if (patterns.isEmpty()) {
            continue;
        }
        const QString description = parts.at(i).trimmed();
        result.append((description.isEmpty() ? patterns : description) + QStringLiteral(" (") +
                      patterns + u')');
    }
    return result;
}

QString applyDefaultExtension(const QString& path, const QString& ext) {
    QString bare = ext;
    while (bare.startsWith(u'.')) {
        bare.remove(0, 1);
    }
    if (path.isEmpty() || bare.isEmpty()) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString name = path.mid(slash + 1);
    // Looks only behind the last slash, so a dot in a folder's name does not count as an
    // extension.
    if (name.isEmpty() || name.contains(u'.')) {
        return path;
    }
    return path + u'.' + bare;
}

}  // namespace platform
