// Every writer of the suite, driven as the user drives it, under each fault a disk can give: full,
// a folder where the file goes, a read-only folder, the process killed in the middle of the
// write. Whatever happens, each file is left whole, old or new, and a failed write is reported
// with the writer's own message (or, where the writer is silent on purpose, with none).
#include "common/nyeroszam.h"
#include "optimiser/gyari.h"
#include "optimiser/hibasak.h"
#include "optimiser/tomvikapp.h"
#include "statistics/app/orbex.h"
#include "statistics/coverage/KENO.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/core/narrowing.h"
#include "statistics/main/kenosta.h"
#include "statistics/main/rogz7.h"
#include "statistics/main/tetszol.h"
#include "statistics/triplets/triad.h"
#include "tests/support/core/drawfiles.h"
#include "tests/support/core/fulldisk.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <unistd.h>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::MsgResult;
using Message = testsupport::ScriptedDesktop::Message;

// state() gives these bytes for a folder, so a folder standing in a file's place compares with ==
// like ordinary content. A real file holding exactly this text would look the same to the checks,
// so no fixture should write it.
const QString kFolderMark = QStringLiteral("<folder>");

// One run of a program over its own program folder, the windows made on first use.
class Session {
  public:
    // Made before the first call of orbex(), whose options name this folder as the lock folder.
    Session() { QDir().mkpath(temp.path(QStringLiteral("lock"))); }

    // The first call builds and starts the program, and later calls give back the same object. A
    // fixture therefore writes the files the program should find at its start before it first
    // calls this.
    orbex::Orbex& orbex() {
        if (!orbex_) {
            orbex::Orbex::Options options;
            options.lockDir = temp.path(QStringLiteral("lock"));
            orbex_ = std::make_unique<orbex::Orbex>(temp.folder(), desktop, options);
            EXPECT_TRUE(orbex_->start());
        }
        return *orbex_;
    }
    tomvik::Tomvik& tomvik() {
        if (!tomvik_) {
            tomvik_ = std::make_unique<tomvik::Tomvik>(temp.folder(), desktop);
        }
        return *tomvik_;
    }
    tomvik::gyari& catalogue() {
        if (!gyari_) {
            gyari_ = std::make_unique<tomvik::gyari>(temp.folder(), desktop);
        }
        return *gyari_;
    }

    // Start over machine draws only, with the mark pictures the coverage windows show.
    void startOrbex(const QStringList& weeks) {
        // The draws must be on disk before the next line, since the first call of orbex() starts
        // the program over this folder. The option is then set before the click that acts on it.
        temp.writeLines(QStringLiteral("orbex.old"), weeks, true);
        orbex().form<orbex::kenosta>().Option1[1].setValue(true);
        orbex().form<orbex::kenosta>().statstart_Click();
        for (const char* name : {"XX.BMP", "XXK.BMP", "tx.BMP", "tt.BMP"}) {
            QImage image(5, 5, QImage::Format_RGB888);
            image.fill(Qt::red);
            image.save(temp.path(QString::fromLatin1(name)), "BMP");
        }
    }

    // Both are declared before the programs below, which are constructed over them. Members are
    // destroyed in reverse order, so the programs go first and do not outlive the folder or the
    // desktop they were given.
    testsupport::TempProgramFolder temp;
    testsupport::ScriptedDesktop desktop;

  private:
    std::unique_ptr<orbex::Orbex> orbex_;
    std::unique_ptr<tomvik::Tomvik> tomvik_;
    std::unique_ptr<tomvik::gyari> gyari_;
};

// A writer as the table knows it.
struct Writer {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores and
    // wants no name twice. Keep it free of spaces and accents.
    const char* name;
    QStringList files;                      // what it (re)writes, in the program folder
    // Runs on a fresh Session for each run, once without a fault and again before each faulty one.
    // It must leave the same bytes each time: a date or a folder path in a file would make the two
    // runs differ with no fault involved.
    std::function<void(Session&)> prepare;  // the files before, the windows open
    // May run in a child process, so what it changes in memory is lost to the test: the files and
    // the encoded messages are what can be checked afterwards. The answers its dialogs need are
    // queued inside it, just before the click.
    std::function<void(Session&)> act;      // what the user does that writes
    // The message of a failed write; empty when the writer keeps its failures silent on purpose.
    std::function<bool(const Message&)> reportsFailure;
    // The files change together or not at all (a store and the file that says how far it got).
    bool together = false;
};

// Compares the whole text and the icon; the title is not looked at. The text is captured by value
// because the returned function is kept in the table long after the argument is gone.
std::function<bool(const Message&)> exactly(const QString& text) {
    return [text](const Message& m) {
        return m.text == text && m.icon == platform::MsgIcon::Critical;
    };
}

// The save-failure message of the coverage windows, naming the file whatever its case.
std::function<bool(const Message&)> savingFailed(const QString& file) {
    // The fixed words before and after must match to the letter; the file name alone may differ in
    // case, so "YKULCS.TXT" in the message passes for ykulcs.txt.
    return [file](const Message& m) {
        return m.icon == platform::MsgIcon::Critical &&
               m.text.startsWith(QStringLiteral("Hiba a ")) &&
               m.text.contains(file, Qt::CaseInsensitive) &&
               m.text.endsWith(QStringLiteral(" mentésekor - sikertelen mentés !"));
    };
}

// Many lines, so that a cut write would show in the middle of a record.
QStringList keyLines(int count) {
    // Each line is 15 characters, five numbers with a space after each: k = 0 gives "01 02 03 04
    // 05 " and k = 29 gives "30 31 32 33 34 ". From k = 30 the lines repeat, and no number goes
    // above 34.
    QStringList lines;
    for (int k = 0; k < count; ++k) {
        lines << QString::asprintf("%02d %02d %02d %02d %02d ", 1 + k % 30, 2 + k % 30, 3 + k % 30,
                                   4 + k % 30, 5 + k % 30);
    }
    return lines;
}

// 35 is one more than the highest number keyLines() makes, so this trio is in none of the lines a
// fixture puts in the key files.
void markNumbers(orbex::KENO& w) {
    for (const int n : {1, 2, 35}) {
        w.Command3D2_Click(n);
    }
}

// Built anew at each call, and called for the list of cases, for the test names and in each
// SetUp(). A Case holds an index into it, so the order must be the same in every call. Building it
// must stay free of side effects, because it also runs while tests are being registered; the work
// belongs in the lambdas.
std::vector<Writer> writers() {
    std::vector<Writer> table;

    // Two files are written by one click and "together" stays false, so one may end new and the
    // other old. That counts as a failed write, and a message about either file satisfies the
    // check.
    table.push_back({"RogzitArchiveAndSelection",
                     {"orbex.arh", "orbex.old"},
                     [](Session& s) {
                         s.temp.writeLines("orbex.arh", testsupport::steppedArchive(300), true);
                         s.temp.writeLines("orbex.old", {"old"}, true);
                         orbex::rogz7& w = s.orbex().form<orbex::rogz7>();
                         w.Form_Load();
                         const QStringList next =
                             testsupport::steppedArchive(301).last().split(' ');
                         // The archive on disk has 300 weeks; the cells of row 301 get parts 1 to
                         // 14 of the last line of a 301-week archive. Part 0 is left out. value()
                         // gives an empty string past the end of the list, where operator[] would
                         // be out of range.
                         for (int c = 1; c <= 14; ++c) {
                             w.Grid1.setCellText(301, c, next.value(c));
                         }
                     },
                     [](Session& s) { s.orbex().form<orbex::rogz7>().Command3D4_Click(); },
                     [](const Message& m) {
                         return exactly("Hiba a orbex.arh mentésekor - sikertelen mentés !")(m) ||
                                exactly("Hiba a orbex.old mentésekor - sikertelen mentés !")(m);
                     }});

    // The old selection is 3 weeks and the archive 400, so the narrowed file is far longer than
    // the old one and the two cannot be confused. The program is started last, with both files in
    // place.
    const auto narrowingFixture = [](Session& s) {
        s.temp.writeLines("orbex.arh", testsupport::steppedArchive(400), true);
        s.temp.writeLines("orbex.old", testsupport::steppedArchive(3), true);
        s.orbex();
    };
    table.push_back({"NarrowingWholeArchive",
                     {"orbex.old"},
                     narrowingFixture,
                     [](Session& s) { s.orbex().form<orbex::kenosta>().teljes_Click(); },
                     exactly("Az orbex.old nem írható !")});
    table.push_back({"NarrowingFirstWeeks",
                     {"orbex.old"},
                     narrowingFixture,
                     [](Session& s) {
                         // Queued before the click, which asks for the number while it runs. 350
                         // of 400 weeks also gives a result other than the whole archive.
                         s.desktop.answerInput("350");
                         s.orbex().form<orbex::kenosta>().elso_Click();
                     },
                     exactly("Az orbex.old nem írható !")});

    table.push_back({"ElfogadChosenWeeks",
                     {"orbex.old"},
                     narrowingFixture,
                     [](Session& s) {
                         // Has to be set before tetszov_Click(), which opens the window and
                         // returns when it is done with. The cast to a reference throws if some
                         // other window turns up, so a wrong dialog cannot pass unnoticed.
                         s.desktop.onShowModal = [](QWidget& window) {
                             auto& w = dynamic_cast<orbex::tetszol&>(window);
                             w.grab();  // a paint counts the archive
                             // Chooses weeks 1 to 300 one at a time, as a user would type them, so
                             // that the file to write is long enough to be cut in the middle.
                             for (int k = 1; k <= 300; ++k) {
                                 w.Text1.setText(QString::number(k));
                                 w.Command3D1_Click();
                             }
                             w.Command3D3_Click();
                         };
                         s.orbex().form<orbex::kenosta>().tetszov_Click();
                     },
                     exactly("Az orbex.old nem írható !")});

    table.push_back({"StartWorkingDraws",
                     {"orbex.txt"},
                     [](Session& s) {
                         s.temp.writeLines("orbex.old", testsupport::steppedArchive(400), true);
                         s.temp.writeLines("orbex.txt", {"0001 01 02 03 04 05 06 07"}, true);
                         // The option is set here and not in the action, which leaves the click as
                         // the one step that runs under the fault.
                         s.orbex().form<orbex::kenosta>().Option1[0].setValue(true);
                     },
                     [](Session& s) { s.orbex().form<orbex::kenosta>().statstart_Click(); },
                     exactly(QStringLiteral("Az orbex.txt nem írható !"))});

    // "VÉGE": the program ends whatever happens to the note.
    table.push_back({"VegeNote",
                     {"elozo7.txt"},
                     [](Session& s) {
                         s.temp.writeLines("elozo7.txt", {"a régi jegyzet"});
                         s.startOrbex(testsupport::steppedArchive(2));
                         // Changed after the start, so the window's text differs from the file and
                         // old and new can be told apart. The null reporter further down drops the
                         // message check, while the bytes of elozo7.txt are still compared.
                         s.orbex().form<common::nyeroszam>().Text1.setText(
                             "az új jegyzet, hosszabb");
                     },
                     [](Session& s) { s.orbex().form<orbex::kenosta>().Command3D2_Click(); },
                     nullptr});

    table.push_back(
        {"ListSaver",
         {"lista001.txt"},
         [](Session& s) {
             // The old file is one short line and the list 400 lines, so a cut write would match
             // neither of them.
             s.temp.writeLines("lista001.txt", {"egy régi lista"});
             s.orbex().form<orbex::kenosta>().List9.addItems(keyLines(400));
         },
         [](Session& s) { s.orbex().form<orbex::kenosta>().List9_KeyPress(QLatin1Char('L')); },
         [](const Message& m) {
             return m.icon == platform::MsgIcon::Critical &&
                    m.text.startsWith(QStringLiteral("A mentés nem sikerült: "));
         }});

    table.push_back({"TripletFill",
                     {"orbex3.txt", "het.txt"},
                     [](Session& s) {
                         s.temp.writeLines("orbex.arh", testsupport::steppedArchive(60), true);
                         // A store made anew, then counted to week 20.
                         orbex::triad& w = s.orbex().form<orbex::triad>();
                         w.Check1.setValue(1);
                         s.desktop.answerMessage(MsgResult::Ok);
                         w.Command3D2_Click();
                         // The archive is shortened so that this count stops at week 20, and
                         // lengthened again below. The action then has weeks 21 to 60 to count,
                         // and both files already exist with older content to fall back on.
                         s.temp.writeLines("orbex.arh", testsupport::steppedArchive(20), true);
                         s.desktop.answerMessage(MsgResult::Ok);
                         w.Command3D3_Click();
                         s.temp.writeLines("orbex.arh", testsupport::steppedArchive(60), true);
                     },
                     [](Session& s) {
                         s.desktop.answerMessage(MsgResult::Ok);
                         s.orbex().form<orbex::triad>().Command3D3_Click();
                     },
                     [](const Message& m) {
                         // A folder in the store's place is no store: the fill says so.
                         return m.icon == platform::MsgIcon::Critical &&
                                m.title == "Kesmar-Soft/2010" &&
                                (m.text.contains("orbex3.txt", Qt::CaseInsensitive) ||
                                 m.text.contains("het.txt", Qt::CaseInsensitive) ||
                                 m.text.startsWith("Nincs az *üres* számhármas állomány"));
                     },
                     true});

    // The key goes from kulcs.txt into the program and out again to mentett.txt. Loading belongs
    // to the preparation, so the fault meets the save alone.
    table.push_back({"TomvikKey",
                     {"mentett.txt"},
                     [](Session& s) {
                         s.temp.writeLines("mentett.txt", {"01 02 03 "});
                         s.temp.writeLines("kulcs.txt", keyLines(600));
                         s.desktop.answerOpen(s.temp.path("kulcs.txt"));
                         s.tomvik().main().Command3D23_Click();
                     },
                     [](Session& s) {
                         s.desktop.answerSave(s.temp.path("mentett.txt"));
                         s.tomvik().main().Command3D11_Click();
                     },
                     exactly(QStringLiteral("Az állomány nem írható !"))});

    table.push_back({"TomvikCatalogue",
                     {"ktippek.inf"},
                     [](Session& s) {
                         QStringList lines;
                         for (int k = 0; k < 300; ++k) {
                             // The code repeats after 90 lines but the closing number does not: k
                             // = 0 gives "7 00TELJ teljes kulcs 0" and k = 299 gives "7 29TELJ
                             // teljes kulcs 299". Every line is thus different.
                             lines << QString::asprintf("7 %02dTELJ teljes kulcs %d", k % 90, k);
                         }
                         s.temp.writeLines("ktippek.inf", lines);
                         // The catalogue is made after ktippek.inf is written. The new entry is
                         // put in during preparation, and the old state is read after that, so the
                         // comparison covers what leaving the window writes.
                         tomvik::gyari& g = s.catalogue();
                         g.show();
                         g.Text1.setText("1 05AAAA egy új leírás");
                         s.desktop.answerMessage(MsgResult::Ok);
                         g.Command3D3_Click();
                     },
                     [](Session& s) { s.catalogue().kilép_click(); },
                     exactly(QStringLiteral("A ktippek.inf nem írható !"))});

    // The number distribution writes lista.txt without a word about a failed write.
    table.push_back({"TomvikDistribution",
                     {"lista.txt"},
                     [](Session& s) {
                         s.temp.writeLines("lista.txt", {"a régi eloszlás"});
                         s.temp.writeLines("kulcs.txt", keyLines(50));
                         s.desktop.answerOpen(s.temp.path("kulcs.txt"));
                         s.tomvik().main().Command3D23_Click();
                         // Fills the list before the action; the key press that follows is the
                         // step under test.
                         s.tomvik().main().Command3D12_Click();
                     },
                     [](Session& s) { s.tomvik().main().List2_KeyPress(QLatin1Char('L')); },
                     nullptr});

    // Shared by the coverage writers, so it lays down every file that any of them rewrites. The
    // program starts last, over the finished folder. Lambdas that wrap this one capture it by
    // value, as the table outlives this function.
    const auto coverageFixture = [](Session& s) {
        s.temp.writeLines("ykulcs.txt", keyLines(200));
        s.temp.writeLines("xkulcs.txt", keyLines(200));
        s.temp.writeLines("huzas.txt", {"régi huzas.txt"});
        s.temp.writeLines("jeloles.txt", {"01 02 03 "});
        s.startOrbex(testsupport::steppedArchive(40));
    };
    table.push_back({"KeyFileCreate",
                     {"ykulcs.txt"},
                     coverageFixture,
                     [](Session& s) {
                         orbex::KENO& w = s.orbex().form<orbex::KENO>();
                         markNumbers(w);
                         // Creating over the existing ykulcs.txt needs an Ok queued; the append
                         // below is driven without one.
                         s.desktop.answerMessage(MsgResult::Ok);
                         w.Command3D14_Click();
                     },
                     savingFailed("ykulcs.txt")});
    table.push_back({"KeyFileAppend",
                     {"ykulcs.txt"},
                     coverageFixture,
                     [](Session& s) {
                         orbex::KENO& w = s.orbex().form<orbex::KENO>();
                         markNumbers(w);
                         w.Command3D15_Click();
                     },
                     savingFailed("ykulcs.txt")});
    table.push_back(
        {"KeyFileDelete",
         {"xkulcs.txt"},
         [coverageFixture](Session& s) {
             coverageFixture(s);
             orbex::kiertekel& w = s.orbex().form<orbex::kiertekel>();
             // The list has to be filled before a row can be picked, and the row picked before the
             // Delete key means anything. All three steps work on the same window, which form()
             // hands out again in the action.
             w.Command3D17_Click();
             w.List4.setListIndex(1);
         },
         [](Session& s) { s.orbex().form<orbex::kiertekel>().List4_KeyUp(Qt::Key_Delete); },
         savingFailed("xkulcs.txt")});
    table.push_back({"CoverageKilep",
                     {"huzas.txt"},
                     [coverageFixture](Session& s) {
                         coverageFixture(s);
                         s.orbex().showModeless<orbex::KENO>();
                     },
                     [](Session& s) { s.orbex().form<orbex::KENO>().Command3D3_Click(); },
                     savingFailed("huzas.txt")});
    table.push_back({"MarkingFile",
                     {"jeloles.txt"},
                     [coverageFixture](Session& s) {
                         coverageFixture(s);
                         orbex::kiertekel& w = s.orbex().form<orbex::kiertekel>();
                         // Differs from the 01 02 03 already in jeloles.txt, so a save that did
                         // nothing cannot pass for a new file.
                         for (const int n : {3, 17, 35}) {
                             w.Command3D2_Click(n);
                         }
                     },
                     [](Session& s) {
                         s.desktop.answerSave(s.temp.path("jeloles.txt"));
                         s.orbex().form<orbex::kiertekel>().Command3D7_Click();
                     },
                     [](const Message& m) {
                         // Looser than savingFailed(): the end of the message is not checked, and
                         // the file name must match in case. The name may stand inside a longer
                         // path.
                         return m.icon == platform::MsgIcon::Critical &&
                                m.text.startsWith(QStringLiteral("Hiba a ")) &&
                                m.text.contains(QStringLiteral("jeloles.txt"));
                     }});
    return table;
}

// --- what a file and a run look like ------------------------------------------------------

// A file's bytes, kFolderMark for a folder, nullopt when missing.
std::optional<QByteArray> state(const Session& s, const QString& name) {
    // An empty file and a missing one stay apart: the first gives an optional holding no bytes,
    // the second nullopt. A file cut to nothing is therefore not taken for one that was not there.
    const QFileInfo info(s.temp.path(name));
    if (!info.exists()) {
        return std::nullopt;
    }
    if (info.isDir()) {
        return kFolderMark.toUtf8();
    }
    return s.temp.readFile(name);
}

// Entry i belongs to w.files[i]. expectWhole() walks three such lists side by side and relies on
// that order.
std::vector<std::optional<QByteArray>> states(const Session& s, const Writer& w) {
    std::vector<std::optional<QByteArray>> all;
    for (const QString& file : w.files) {
        all.push_back(state(s, file));
    }
    return all;
}

// Gives the full size but at most the first 60 bytes, so a long file does not flood the test's
// output. A folder reads as 8 bytes "<folder>".
std::string describe(const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        return "missing";
    }
    return std::to_string(bytes->size()) + " bytes \"" + bytes->left(60).toStdString() + "\"";
}

// Messages through a pipe: one per record, title and text apart.
std::string encodeMessages(const std::vector<Message>& messages) {
    // A record is icon number, 0x1f, title, 0x1f, text, 0x1e. Control characters serve as
    // separators because commas, colons and line breaks may occur in a message. A missing title is
    // sent as an empty one, and the buttons are not sent.
    std::string out;
    for (const Message& m : messages) {
        out += std::to_string(static_cast<int>(m.icon)) + '\x1f' +
               m.title.value_or(QString()).toStdString() + '\x1f' + m.text.toStdString() + '\x1e';
    }
    return out;
}

// The reverse of encodeMessages(). The separator after the last record leaves an empty piece,
// which SkipEmptyParts drops, and a record without exactly three parts is passed over. The buttons
// are filled in as Ok since they were not sent; no reporter in the table looks at them.
std::vector<Message> decodeMessages(const std::string& text) {
    std::vector<Message> messages;
    for (const QString& record :
         QString::fromStdString(text).split(QChar(0x1e), Qt::SkipEmptyParts)) {
        const QStringList parts = record.split(QChar(0x1f));
        if (parts.size() != 3) {
            continue;
        }
        messages.push_back({parts[2], static_cast<platform::MsgIcon>(parts[0].toInt()),
                            platform::MsgButtons::Ok, parts[1]});
    }
    return messages;
}

// The folder and everything in it handed to the user nobody (the tests run as root here).
void giveToNobody(const QString& folder) {
    constexpr uid_t kNobody = 65534;
    // The folder itself needs its own call, because the iterator below lists what is in it and not
    // the folder.
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    // Hidden and System bring in dot files, broken links and special files, which would otherwise
    // still belong to root. NoDotAndDotDot keeps the walk from reaching the parent folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // lchown changes a link itself and leaves the file it points to alone, which may lie
        // outside the folder.
        ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
    }
}

// FullDisk and KilledMidWrite are the same file-size limit and differ in what happens on reaching
// it: the write fails, or the process dies.
enum class Fault { FullDisk, FolderInPlace, ReadOnlyFolder, KilledMidWrite };

const char* faultName(Fault f) {
    switch (f) {
        case Fault::FullDisk:
            return "FullDisk";
        case Fault::FolderInPlace:
            return "FolderInPlace";
        case Fault::ReadOnlyFolder:
            return "ReadOnlyFolder";
        case Fault::KilledMidWrite:
            return "KilledMidWrite";
    }
    return "";
}

// Holds an index and not the Writer, which keeps the parameter a small value to copy and print.
struct Case {
    std::size_t writer;
    Fault fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << writers().at(c.writer).name << " under " << faultName(c.fault);
}

class WriterFaults : public ::testing::TestWithParam<Case> {
  protected:
    // Each test gets its own copy of the table's entry; at() throws if the index does not fit.
    void SetUp() override { writer_ = writers().at(GetParam().writer); }

    // What the writer leaves without a fault: the new files.
    std::vector<std::optional<QByteArray>> newStates() {
        // A Session of its own, with its own folder, so this faultless run leaves nothing behind
        // for the faulty one.
        Session s;
        writer_.prepare(s);
        writer_.act(s);
        return states(s, writer_);
    }

    // Checks one faulty run: every file old or new, never a mixture or empty; the message when
    // the write failed, and none when it did not.
    void expectWhole(const Session& s, const std::vector<std::optional<QByteArray>>& before,
                     const std::vector<std::optional<QByteArray>>& after,
                     const std::vector<Message>& messages, bool messagesSeen,
                     const std::string& what) {
        const std::vector<std::optional<QByteArray>> now = states(s, writer_);
        bool allNew = true;
        bool anyNew = false;
        for (qsizetype i = 0; i < writer_.files.size(); ++i) {
            const auto& got = now[static_cast<std::size_t>(i)];
            const auto& old = before[static_cast<std::size_t>(i)];
            const auto& fresh = after[static_cast<std::size_t>(i)];
            EXPECT_TRUE(got == old || got == fresh)
                << what << ": " << writer_.files[i].toStdString() << " is " << describe(got)
                << ", neither the old " << describe(old) << " nor the new " << describe(fresh);
            // allNew holds when every file has its new content. anyNew asks for a real change: a
            // file whose old and new bytes are equal does not count, as nobody could tell whether
            // it was written.
            allNew = allNew && got == fresh;
            anyNew = anyNew || (got == fresh && got != old);
        }
        if (writer_.together) {
            // For the triplet pair, a new orbex3.txt beside an old het.txt gives allNew false and
            // anyNew true, and fails here although each file on its own is whole. Both old or both
            // new passes.
            EXPECT_TRUE(allNew || !anyNew) << what << ": the files changed only in part";
        }
        // A killed child cannot hand back its messages, so for it the check ends with the files.
        if (!messagesSeen) {
            return;
        }
        bool reported = false;
        for (const Message& m : messages) {
            // A null reporter is tested first, because calling an empty std::function throws.
            reported = reported || (writer_.reportsFailure && writer_.reportsFailure(m));
        }
        if (!writer_.reportsFailure) {
            return;  // silent on purpose
        }
        // The files decide whether the write failed, not the kind of fault. If even one file is
        // not new, the user must have been told; if all are new, a failure message would be false.
        if (allNew) {
            EXPECT_FALSE(reported) << what << ": a failure was reported over a saved file";
        } else {
            EXPECT_TRUE(reported) << what << ": the write failed and the user was not told";
        }
    }

    // The writer's action in a child process; its messages come back as the child's report.
    testsupport::ChildRun actInChild(Session& s, const testsupport::ChildSetup& setup) {
        return testsupport::runInChild(
            [&] {
                // Leaves the messages of the preparation out of the report, so that an earlier one
                // is not taken for the action's.
                s.desktop.clearCalls();
                writer_.act(s);
                return encodeMessages(s.desktop.messages());
            },
            setup);
    }

    // Runs the action in a child under a file-size limit; killAtLimit leaves SIGXFSZ to end it.
    void runLimited(bool killAtLimit) {
        // The faultless run comes first because its sizes set the limit.
        const auto after = newStates();
        // Half the largest new file: the limit falls in the middle of its write.
        long newBytes = 0;
        // The largest file counts, since the limit applies to each file by itself. A small
        // companion file may fit below it and be written in full. A missing file counts as 0
        // bytes.
        for (const auto& bytes : after) {
            newBytes = std::max(newBytes, bytes ? static_cast<long>(bytes->size()) : 0L);
        }
        Session s;
        writer_.prepare(s);
        const auto before = states(s, writer_);
        testsupport::ChildSetup setup;
        // 600 key lines of 15 characters are at least 9000 bytes, so the limit is 4500 or more,
        // well inside the file. The lower bound of 1 is for new files of 0 or 1 byte, where the
        // halving gives 0.
        setup.limitBytes = std::max(1L, newBytes / 2);
        setup.killAtLimit = killAtLimit;
        const testsupport::ChildRun run = actInChild(s, setup);
        if (killAtLimit) {
            // A child that finished was not stopped, so the run would have shown nothing about a
            // kill in the middle of a write. Other files it may have left in the folder are not
            // examined.
            EXPECT_FALSE(run.finished) << "the write never reached the limit";
            expectWhole(s, before, after, {}, false, "killed");
        } else {
            // Stops here on failure, as an unfinished child has no complete report to decode.
            ASSERT_TRUE(run.finished) << run.failure;
            expectWhole(s, before, after, decodeMessages(run.report), true, "full disk");
        }
    }

    Writer writer_;
};

TEST_P(WriterFaults, LeavesEveryFileWholeAndReportsAFailure) {
    switch (GetParam().fault) {
        case Fault::FullDisk:
            runLimited(false);
            return;
        case Fault::KilledMidWrite:
            runLimited(true);
            return;
        case Fault::FolderInPlace: {
            const auto after = newStates();
            // Each file in turn: a folder that cannot be removed stands where it goes.
            for (const QString& file : writer_.files) {
                // A new Session for each file, so that one folder stands in the way at a time and
                // the writer's other files are as prepared.
                Session s;
                writer_.prepare(s);
                s.temp.remove(file);
                // The subfolder makes the folder non-empty, so a plain rmdir cannot clear it out
                // of the way.
                ASSERT_TRUE(QDir(s.temp.path()).mkpath(file + "/inside"));
                // Read after the folder is put there, so the folder mark counts as the old state.
                // If it is still there after the action, the file is unchanged, and a failure has
                // to be reported.
                const auto before = states(s, writer_);
                s.desktop.clearCalls();
                writer_.act(s);
                expectWhole(s, before, after, s.desktop.messages(), true,
                            "folder at " + file.toStdString());
            }
            return;
        }
        case Fault::ReadOnlyFolder: {
            const auto after = newStates();
            Session s;
            writer_.prepare(s);
            const auto before = states(s, writer_);
            // Run as root, the tests hand the folder to the ordinary user the child runs as, so
            // that the permission bits apply.
            if (geteuid() == 0) {
                // Must come after the preparation, which writes its files as root. Root passes
                // over permission bits, so without the change of user the folder would not be
                // read-only in effect.
                giveToNobody(s.temp.path());
            }
            const QFileDevice::Permissions open = QFile::permissions(s.temp.path());
            // The owner may list and enter the folder but not create, rename or delete in it. The
            // files keep their own permissions, so a writer that can still save by writing in
            // place may do so; expectWhole() then wants the new content and no failure message.
            QFile::setPermissions(s.temp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            testsupport::ChildSetup setup;
            setup.limitBytes = -1;
            setup.asUser = true;
            const testsupport::ChildRun run = actInChild(s, setup);
            // Put back before the ASSERT below, which returns on failure. A folder left read-only
            // could not be emptied by an ordinary user when the Session removes it.
            QFile::setPermissions(s.temp.path(), open);
            ASSERT_TRUE(run.finished) << run.failure;
            expectWhole(s, before, after, decodeMessages(run.report), true, "read-only folder");
            return;
        }
    }
}

// Pairs every writer with all four faults, writer by writer: the first four cases belong to writer
// 0, the next four to writer 1. A new entry in the table is covered without a change here.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (std::size_t w = 0; w < writers().size(); ++w) {
        for (const Fault f : {Fault::FullDisk, Fault::FolderInPlace, Fault::ReadOnlyFolder,
                              Fault::KilledMidWrite}) {
            cases.push_back({w, f});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, WriterFaults, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Gives names such as TomvikKey_FullDisk, so one writer or one fault
                             // can be picked with a test filter.
                             return std::string(writers().at(info.param.writer).name) + "_" +
                                    faultName(info.param.fault);
                         });

}  // namespace
