#include "platform/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// Qt 6 asks for the names of file kinds ("Folder", "Drive") under QAbstractFileIconProvider;
// the Hungarian catalogue still holds them under QFileDialog, where Qt 5 asked for them.
class MovedContexts final : public QTranslator {
  public:
    MovedContexts(const QTranslator& catalogue, QObject* parent)
        : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            return catalogue_.translate("QFileDialog", sourceText, disambiguation, n);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

  private:
    const QTranslator& catalogue_;
};

}  // namespace

QLocale hungarianLocale() {
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

bool installQtTranslations(QCoreApplication& application) {
    // The names of file types (a text file's "egyszerű szöveg") come in the default locale's
    // language. The suite reads and writes numbers by its own rules, never by a locale.
    QLocale::setDefault(hungarianLocale());
    // The application owns the translators, so they live as long as the texts they translate.
    auto* translator = new QTranslator(&application);
    if (!translator->load(hungarianLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator)) {
        return false;
    }
    // Installed last, asked first.
    return QCoreApplication::installTranslator(new MovedContexts(*translator, &application));
}

}  // namespace platform
