#include "platform/qttranslations.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The open and save dialogs' own texts come out in Hungarian.
TEST(QtTranslations, TheFileDialogsSpeakHungarian) {
    const QString installed =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_hu.qm");
    if (!QFile::exists(installed)) {
        GTEST_SKIP() << "Qt's Hungarian translations are not installed";
    }
    ASSERT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    ASSERT_TRUE(platform::installQtTranslations(*qApp));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Qt 6 asks for the names of file kinds in a context of their own.
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        QStringLiteral("Mappa"));
    for (QTranslator* translator :
         qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
