/*
 * Runs real Qt dialogs, modal windows, cursors, printing and child processes through
 * platform::QtDesktop and compares what appears with what the calls return. A dialog or modal call
 * blocks in an event loop of its own, so the test first arms whenModal or a single-shot timer and
 * then makes the call. The armed code runs inside that call, copies what it sees into the test's
 * locals and closes the window; the checks on those locals come after the call has returned. The
 * application name, the translators, the default locale and the override cursor belong to the
 * whole process, so a change to them reaches later tests too.
 */
#include "platform/qtdesktop.h"
#include "platform/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/support/core/tempprogramfolder.h"

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Acts on the first modal dialog of type T once it is up (the dialog's own loop is running).
template <typename T>
void whenModal(std::function<void(T&)> act) {
    // The timer has no parent and must free itself, because this function returns before any
    // dialog is up.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // act is held by value since the parameter is gone when the timer fires. Locals that act
    // itself captures by reference must live until the dialog call returns.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // While nothing modal is up, or the modal widget is of another type, the cast gives null
        // and the next tick looks again.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before act runs: act may process events itself, as the file list test does,
            // and a running timer would then call it a second time for the same dialog.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

// Compares the whole caption, so a mnemonic '&' in it would count as a difference. Gives nullptr
// when no button matches.
QAbstractButton* buttonWithText(QWidget& dialog, const QString& text) {
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

TEST(QtDesktop, MessageBoxShowsIconsButtonsAndTitle) {
    // Gives the title fallback a known value: the cases without a title of their own expect
    // "zendra".
    QApplication::setApplicationName("zendra");
    struct Case {
        MsgIcon icon;
        MsgButtons buttons;
        // Both std::nullopt and a null QString lead to the application name; the cases cover each
        // of them.
        std::optional<QString> title;
        QStringList captions;
        QString press;
        MsgResult expected;
        QMessageBox::Icon qtIcon;
        QString expectedTitle;
    };
    const std::vector<Case> cases = {
        {MsgIcon::Information,
         MsgButtons::Ok,
         QString("Kesmar-Soft/2014"),
         {"OK"},
         "OK",
         MsgResult::Ok,
         QMessageBox::Information,
         "Kesmar-Soft/2014"},
        {MsgIcon::Critical,
         MsgButtons::OkCancel,
         std::nullopt,
         {"OK", "Mégse"},
         "Mégse",
         MsgResult::Cancel,
         QMessageBox::Critical,
         "zendra"},
        {MsgIcon::Question,
         MsgButtons::YesNo,
         std::nullopt,
         {"Igen", "Nem"},
         "Nem",
         MsgResult::No,
         QMessageBox::Question,
         "zendra"},
        {MsgIcon::Exclamation,
         MsgButtons::YesNoCancel,
         QString(),
         {"Igen", "Nem", "Mégse"},
         "Igen",
         MsgResult::Yes,
         QMessageBox::Warning,
         "zendra"},
        {MsgIcon::None,
         MsgButtons::Ok,
         std::nullopt,
         {"OK"},
         "OK",
         MsgResult::Ok,
         QMessageBox::NoIcon,
         "zendra"},
    };
    platform::QtDesktop desktop;
    for (const Case& c : cases) {
        QString seenTitle, seenText;
        QStringList seenCaptions;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        // Runs inside messageBox below. The click on the chosen button ends the box and decides
        // the result, so the box has to be read before it.
        whenModal<QMessageBox>([&](QMessageBox& box) {
            seenTitle = box.windowTitle();
            seenText = box.text();
            seenIcon = box.icon();
            for (QAbstractButton* b : box.buttons()) {
                seenCaptions.append(b->text());
            }
            QAbstractButton* press = buttonWithText(box, c.press);
            ASSERT_NE(press, nullptr);
            press->click();
        });
        EXPECT_EQ(desktop.messageBox(" márt fut ! ", c.icon, c.buttons, c.title), c.expected);
        EXPECT_EQ(seenText, " márt fut ! ");
        EXPECT_EQ(seenTitle, c.expectedTitle);
        EXPECT_EQ(seenIcon, c.qtIcon);
        // Only the set of captions matters, not the order in which the box lists its buttons, so
        // both sides are sorted: "OK", "Mégse" is compared as "Mégse", "OK".
        seenCaptions.sort();
        QStringList expectedCaptions = c.captions;
        expectedCaptions.sort();
        EXPECT_EQ(seenCaptions, expectedCaptions);
    }
}

// Accepting returns the text as edited, here "12" over the preset "5". Rejecting returns an empty
// string and drops both the preset and what was typed.
TEST(QtDesktop, InputBoxGivesTheTextOrEmptyOnCancel) {
    platform::QtDesktop desktop;
    QString prompt, preset;
    whenModal<QInputDialog>([&](QInputDialog& dialog) {
        prompt = dialog.labelText();
        preset = dialog.textValue();
        dialog.setTextValue("12");
        dialog.accept();
    });
    EXPECT_EQ(desktop.inputBox("Hányadik?", "Szűkítés", "5"), "12");
    EXPECT_EQ(prompt, "Hányadik?");
    EXPECT_EQ(preset, "5");

    whenModal<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("typed, then cancelled");
        dialog.reject();
    });
    EXPECT_EQ(desktop.inputBox("Hányadik?", "", "5"), "");
}

TEST(QtDesktop, FileDialogsUseTheConvertedFiltersAndDefaultExtension) {
    testsupport::TempProgramFolder dir;
    dir.writeFile("kulcs.txt", "x");
    platform::QtDesktop desktop;
    platform::FileDialogOptions options;
    options.title = "Kulcs mentése";
    options.initialDir = dir.path();
    // Label and pattern alternate, separated by '|'. Each pair becomes one Qt name filter with the
    // pattern in parentheses, so "Minden(*.*)|*.*" turns into "Minden(*.*) (*.*)".
    options.filter = "Minden(*.*)|*.*|Text(*.txt)|*.txt";
    // Counts from 1, so 2 selects the Text pair.
    options.filterIndex = 2;
    options.fileName = "uj";
    // Added to a name typed without an extension: "uj" comes back as "uj.txt" in the initial
    // folder.
    options.defaultExt = "txt";

    QStringList filters;
    QString selectedFilter, title, typed;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selectedFilter = dialog.selectedNameFilter();
        title = dialog.windowTitle();
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            typed = edit->text();
        }
        // QFileDialog declares accept() protected while QDialog has it public. The cast only opens
        // the access; the call is virtual and still runs the file dialog's own checks and
        // extension handling.
        static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<QString> saved = desktop.saveFileDialog(options);
    EXPECT_EQ(filters, (QStringList{"Minden(*.*) (*.*)", "Text(*.txt) (*.txt)"}));
    EXPECT_EQ(selectedFilter, "Text(*.txt)") << "shown without the repeated pattern";
    EXPECT_EQ(title, "Kulcs mentése");
    EXPECT_EQ(typed, "uj");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, dir.path("uj.txt"));

    // The open dialog takes the same options, and a rejected dialog gives no value rather than an
    // empty name.
    whenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(desktop.openFileDialog(options).has_value());
}

// The row of the file list that shows the name.
int rowOf(const QAbstractItemModel& model, const QModelIndex& folder, const QString& name) {
    // Gives -1 as long as the name is not listed. The file system model fills in the background,
    // so a caller has to ask again after processing events.
    for (int row = 0; row < model.rowCount(folder); ++row) {
        if (model.index(row, 0, folder).data().toString() == name) {
            return row;
        }
    }
    return -1;
}

TEST(QtDesktop, FileDialogsListSizesKindsAndDatesInHungarianInColumnsThatFit) {
    testsupport::TempProgramFolder dir;
    dir.writeFile("kulcs.txt", QByteArray(123, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir("mappa"));
    // Tells whether the translations could be installed; the check on "Mappa" below depends on it.
    const bool translated = platform::installQtTranslations(*qApp);
    platform::QtDesktop desktop;
    platform::FileDialogOptions options;
    options.initialDir = dir.path();

    QStringList shown;
    bool fits = false;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        // "treeView" is the object name of the detailed list inside Qt's own file dialog; a native
        // dialog would have no such child.
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel& model = *view->model();
        // The rows, their sizes and the column widths arrive through events, so the loop handles
        // events between looks. It gives up after 200 rounds of about 25 ms at most.
        for (int wait = 0; wait < 200; ++wait) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
            const int file = rowOf(model, view->rootIndex(), "kulcs.txt");
            const int folder = rowOf(model, view->rootIndex(), "mappa");
            if (file >= 0 && folder >= 0) {
                // Column 1 is the size, 2 the kind and 3 the date. The kind is taken from the
                // folder, the other two from the file.
                shown = {model.index(file, 1, view->rootIndex()).data().toString(),
                         model.index(folder, 2, view->rootIndex()).data().toString(),
                         model.index(file, 3, view->rootIndex()).data().toString()};
                // Starts again at true in each round that finds both rows, so a column too narrow
                // in an early round does not count once it has been widened. If the rows never
                // appear, the initial false remains and the test fails.
                fits = true;
                const QFontMetrics metrics(view->font());
                for (const int row : {file, folder}) {
                    for (int column = 1; column <= 3; ++column) {
                        const QString text =
                            model.index(row, column, view->rootIndex()).data().toString();
                        fits = fits && view->columnWidth(column) > metrics.horizontalAdvance(text);
                    }
                }
                if (!shown.at(0).isEmpty() && fits) {
                    break;
                }
            }
        }
        dialog.reject();
    });
    EXPECT_FALSE(desktop.openFileDialog(options).has_value());
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0), "123 bájt");
    if (translated) {
        EXPECT_EQ(shown.at(1), "Mappa");
    }
    // Only the year and its punctuation are compared: in 2031 the date has to start with "2031. ".
    EXPECT_TRUE(shown.at(2).startsWith(QString::number(QDate::currentDate().year()) + ". "))
        << shown.at(2).toStdString();
    EXPECT_TRUE(fits) << "a column is narrower than what it shows";

    // The translators hang directly under qApp and would translate Qt's texts for later tests in
    // the process. findChildren returns a list of its own, so deleting the children while walking
    // it is fine.
    for (QTranslator* translator :
         qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
}

TEST(QtDesktop, ShowModalReturnsOnceTheWindowIsHidden) {
    platform::QtDesktop desktop;
    QWidget window;
    // Qt applies a changed modality only when a window is shown again, so a window that is already
    // visible is the harder case for showModal.
    window.show();  // shown modeless first
    Qt::WindowModality during = Qt::NonModal;
    bool visibleDuring = false;
    // Armed before showModal, which blocks until this hides the window. The modality is read here
    // because it is back to NonModal after the return.
    QTimer::singleShot(10, [&] {
        during = window.windowModality();
        visibleDuring = window.isVisible();
        window.hide();
    });
    desktop.showModal(window);
    EXPECT_TRUE(visibleDuring);
    EXPECT_EQ(during, Qt::ApplicationModal);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST(QtDesktop, ShowModalNestsAndSurvivesAnUnload) {
    platform::QtDesktop desktop;
    QWidget outer;
    // QPointer turns null when the widget is destroyed, which lets the end of the test see that
    // the unload took place.
    QPointer<QWidget> inner = new QWidget;
    bool innerReturned = false;
    QTimer::singleShot(10, [&] {
        // The outer modal window opens another one, which is unloaded (destroyed).
        QTimer::singleShot(10, [&] { delete inner.data(); });
        // A second modal loop inside the outer one. It has to return although its window no longer
        // exists, and must leave the outer window up; hiding that one then ends the outer
        // showModal.
        desktop.showModal(*inner);
        innerReturned = true;
        EXPECT_TRUE(outer.isVisible());
        outer.hide();
    });
    desktop.showModal(outer);
    EXPECT_TRUE(innerReturned);
    EXPECT_TRUE(inner.isNull());
}

TEST(QtDesktop, BusyDoesNotStack) {
    platform::QtDesktop desktop;
    desktop.setBusy(true);
    // Qt keeps override cursors on a stack, where two pushes need two restores. A single
    // setBusy(false) has to clear the cursor after two setBusy(true) calls, and one more must
    // change nothing.
    desktop.setBusy(true);
    EXPECT_TRUE(desktop.isBusy());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    desktop.setBusy(false);
    EXPECT_FALSE(desktop.isBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    desktop.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDesktop, PrintWithoutAPrinterFailsQuietly) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "a default printer is installed; nothing would fail";
    }
    platform::QtDesktop desktop;
    QWidget window;
    window.resize(200, 100);
    // No whenModal is armed, so the call has to give false without waiting for an answer in a
    // dialog.
    EXPECT_FALSE(desktop.printWindow(window));
}

TEST(QtDesktop, WindowImageLandsOnThePage) {
    testsupport::TempProgramFolder dir;
    QWidget window;
    window.resize(3000, 200);  // wider than the page: scaled down, not cut
    window.setStyleSheet("background: #C0C0C0");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path("kep.pdf"));
    ASSERT_TRUE(platform::printWindowImage(window, printer));
    EXPECT_TRUE(dir.readFile("kep.pdf").startsWith("%PDF"));

    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    // The folder "nincs" does not exist, so the output file cannot be opened and the function has
    // to report it.
    nowhere.setOutputFileName(dir.path("nincs/kep.pdf"));
    EXPECT_FALSE(platform::printWindowImage(window, nowhere));
}

TEST(QtDesktop, StartsTheProgramFileWithoutArgumentsOrShell) {
    testsupport::TempProgramFolder dir;
    const QString marker = dir.path("started");
    // The script writes the number of its arguments to the marker file. It is named "orbex" while
    // the test asks for "orbex.exe": startProgram has to find the file without the extension.
    dir.writeFile("orbex", "#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n");
    QFile::setPermissions(dir.path("orbex"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    platform::QtDesktop desktop;
    ASSERT_TRUE(desktop.startProgram(dir.path("orbex.exe")));
    QElapsedTimer waited;
    waited.start();
    // Waits for content and not just for the file, because the shell creates the file empty before
    // echo fills it. The child runs on its own, hence the limit of 10 seconds.
    while (dir.readFile("started").isEmpty() && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(dir.readFile("started"), "0\n") << "started with no arguments";

    // A name is a file name, never a command line.
    EXPECT_FALSE(desktop.startProgram(dir.path("orbex.exe; touch ") + dir.path("pwned")));
    EXPECT_FALSE(desktop.startProgram(dir.path("druvan.exe")));
    EXPECT_FALSE(dir.exists("pwned"));
    EXPECT_FALSE(desktop.openDocument(dir.path("orbex.doc")));
}

// The end leaves every event loop of the process for good, so it runs in a process of its own.
TEST(QtDesktopDeathTest, EndProgramEndsModalShows) {
    // Makes the child start the test binary afresh instead of going on from a fork, which would
    // carry over Qt's state without its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code names the step that failed: 1 for an end requested too early, 2 for one not
    // recorded, 3 for a window left visible after the end. 0 means it passed.
    auto run = [] {
        platform::QtDesktop desktop;
        if (desktop.endRequested()) {
            std::exit(1);
        }
        QWidget window;
        QTimer::singleShot(10, [&] { desktop.endProgram(); });
        desktop.showModal(window);  // ends with the program
        if (!desktop.endRequested()) {
            std::exit(2);
        }
        QWidget another;
        desktop.showModal(another);  // no modal show after the end
        std::exit(another.isVisible() ? 3 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace
