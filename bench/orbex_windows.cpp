// Orbex through its windows over an archive of 5000 weeks in both draw kinds (9998 draws): each
// figure runs from the click to the window at rest (the handler, then every pending event and
// paint). First the figures the users timed (Start, the charts, "Kezdés" of the skips window,
// "Generál" of 32736 lines), then a pass over every window the menu reaches and every button
// and spin arrow in it. Prints one row per figure with its goal; "OVER" marks one over its goal.
#include "common/nyeroszam.h"
#include "controls/chart.h"
#include "controls/form.h"
#include "controls/spinbutton.h"
#include "controls/textbox.h"
#include "statistics/app/orbex.h"
#include "statistics/coverage/kiertekel.h"
#include "statistics/main/diagramm.h"
#include "statistics/main/kenosta.h"
#include "statistics/triplets/triad.h"
#include "statistics/views/kihagy.h"
#include "tests/support/core/randomdraws.h"
#include "tests/support/core/tempprogramfolder.h"
#include "tests/support/scripteddesktop.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end = Clock::now()) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The CPU time of this thread, which a loaded machine stretches less than the clock.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One click: the clock's time from the click to rest, and the thread's CPU time over it.
struct Sample {
    double ms = 0;
    double cpu = 0;
};

// Every pending event and paint of every window, as the event loop does after a handler.
void settle() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

struct Figure {
    std::string what;
    double ms;
    double goalMs;
};
std::vector<Figure> figures;

// The median of the samples by the clock, with its CPU time.
void report(const std::string& what, std::vector<Sample> samples, double goalMs) {
    if (samples.empty()) {
        return;
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    const Sample median = samples[samples.size() / 2];
    figures.push_back({what, median.ms, goalMs});
    // Padded by characters, not bytes: the names are Hungarian.
    const QString name = QString::fromStdString(what).leftJustified(52);
    std::printf("%s %8.1f ms  cpu %8.1f ms  (goal < %.0f ms)%s\n", name.toUtf8().constData(),
                median.ms, median.cpu, goalMs, median.ms < goalMs ? "" : "  OVER");
    std::fflush(stdout);
}

constexpr double kWindowGoalMs = 50;
constexpr double kStartGoalMs = 20;
constexpr double kGeneralGoalMs = 1000;
constexpr int kRepeats = 3;

// The user's folder with the archive of 5000 weeks.
struct Archive {
    testsupport::TempProgramFolder temp;
    Archive() {
        std::mt19937 rng(20100101);
        QStringList weeks;
        for (int week = 1; week <= 5000; ++week) {
            weeks.append(testsupport::randomWeek(rng, week));
        }
        // The archive and the working selection of it, both whole.
        temp.writeLines(QStringLiteral("orbex.arh"), weeks, true);
        temp.writeLines(QStringLiteral("orbex.old"), weeks, true);
    }
};

// One run of Orbex over the archive, its main window shown and Start run for both draws.
struct Run {
    testsupport::ScriptedDesktop desktop;
    std::unique_ptr<orbex::Orbex> app;
    orbex::kenosta* main = nullptr;
    // What happens while a modal window is up; the time it came to rest.
    std::function<void(QWidget&)> onModal;
    Clock::time_point modalAtRest{};
    double modalCpu = 0;
    bool modalShown = false;

    Run(const Archive& archive, bool start) {
        orbex::Orbex::Options options;
        options.lockDir = archive.temp.path();
        app = std::make_unique<orbex::Orbex>(archive.temp.folder(), desktop, options);
        app->start();
        main = &app->form<orbex::kenosta>();
        settle();
        desktop.onShowModal = [this](QWidget& window) {
            settle();
            modalAtRest = Clock::now();
            modalCpu = cpuMs();
            modalShown = true;
            if (onModal) {
                auto action = std::move(onModal);
                onModal = nullptr;
                action(window);
            }
        };
        if (start) {
            main->Option1[2].setValue(true);
            main->statstart_Click();
            settle();
        }
    }
    ~Run() {
        desktop.onShowModal = nullptr;
        app.reset();
        settle();
    }

    // From the click to rest; when the click shows a modal window, to that window at rest.
    Sample timed(const std::function<void()>& click) {
        modalShown = false;
        const Clock::time_point start = Clock::now();
        const double cpuStart = cpuMs();
        click();
        settle();
        const Clock::time_point end = Clock::now();
        const double cpu = (modalShown ? modalCpu : cpuMs()) - cpuStart;
        return {msSince(start, modalShown ? modalAtRest : end), cpu};
    }
};

std::set<QWidget*> visibleWindows() {
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            shown.insert(w);
        }
    }
    return shown;
}

template <typename T>
T* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<T*>(w); form != nullptr && form->isVisible()) {
            return form;
        }
    }
    return nullptr;
}

std::string name(const QWidget& window) {
    return window.metaObject()->className();
}

std::string captionOf(const QPushButton& button) {
    const QString text = button.text().trimmed();
    return text.isEmpty() ? std::string("(picture)") : text.toStdString();
}

// --- the figures the users timed ----------------------------------------------------------

void timeStart(const Archive& archive) {
    std::vector<Sample> samples;
    for (int i = 0; i < 5; ++i) {
        Run run(archive, false);
        run.main->Option1[2].setValue(true);
        samples.push_back(run.timed([&] { run.main->statstart_Click(); }));
    }
    report("kenosta: Start, mindkét húzás (9998)", samples, kStartGoalMs);
}

// The chart keys while the chart is up, each from the key to rest.
void timeChartKeys(Run& run, QWidget& window, const std::string& what) {
    auto* chart = qobject_cast<orbex::diagramm*>(&window);
    if (chart == nullptr) {
        return;
    }
    // The whole chart painted again, as after the window was covered.
    report(what + " repaint", {run.timed([&] { chart->Graph1.repaint(); })}, kWindowGoalMs);
    for (const char* key : {"+", "+", " ", " ", "-", "*"}) {
        report(what + " \"" + key + "\"",
               {run.timed([&] { chart->Graph1_KeyPress(QLatin1Char(key[0])); })}, kWindowGoalMs);
    }
    report(what + " scroll to the end",
           {run.timed([&] { chart->HScroll1.setValue(chart->HScroll1.maximum()); })},
           kWindowGoalMs);
}

// ORBEX_BENCH_ONLY=kihagy runs only the figures of that group (for a profiler).
bool wanted(const char* group) {
    const QByteArray only = qgetenv("ORBEX_BENCH_ONLY");
    return only.isEmpty() || only == group;
}

void timeNamed(Run& run) {
    orbex::kenosta& main = *run.main;
    main.Text1.setText(QStringLiteral("7"));
    std::vector<Sample> samples;
    if (wanted("grafikon")) {
        report("kenosta: Életút", {run.timed([&] { main.Command3D4_Click(); })}, kWindowGoalMs);
        for (int i = 0; i < kRepeats; ++i) {
            run.onModal = [&](QWidget& w) {
                if (i == 0) {
                    timeChartKeys(run, w, "diagramm (Grafikon):");
                }
            };
            samples.push_back(run.timed([&] { main.Command3D8_Click(); }));
        }
        report("kenosta: Grafikon", samples, kWindowGoalMs);
    }

    main.kihagy0_Click();
    settle();
    orbex::kihagy* skips = shownWindow<orbex::kihagy>();
    if (skips != nullptr && wanted("kihagy")) {
        samples.clear();
        for (int i = 0; i < kRepeats; ++i) {
            samples.push_back(run.timed([&] { skips->Command3D1_Click(); }));
        }
        report("kihagy: Kezdés", samples, kWindowGoalMs);
    }

    main.vissza_Click();
    settle();
    orbex::kiertekel* ticket = shownWindow<orbex::kiertekel>();
    if (ticket != nullptr && (wanted("kiertekel") || wanted("general"))) {
        for (int n = 1; n <= 10; ++n) {
            ticket->Command3D2_Click(n);
        }
        report("kiertekel: Vizsgál (10 szám)", {run.timed([&] { ticket->Command3D4_Click(); })},
               kWindowGoalMs);
        samples.clear();
        for (int i = 0; i < kRepeats; ++i) {
            run.onModal = [&](QWidget& w) {
                if (i == 0) {
                    timeChartKeys(run, w, "diagramm (kiertekel):");
                }
            };
            samples.push_back(run.timed([&] { ticket->Picture1_Click(); }));
        }
        report("kiertekel: grafikon", samples, kWindowGoalMs);
        samples.clear();
        for (int i = 0; i < kRepeats && wanted("general"); ++i) {
            ticket->Text1.setText(QStringLiteral("7"));
            ticket->Text4.setText(QStringLiteral("32736"));
            samples.push_back(run.timed([&] { ticket->Command3D12_Click(); }));
        }
        report("kiertekel: Generál, 32736 sor", samples, kGeneralGoalMs);
    }
}

// --- every window and every button --------------------------------------------------------

// Buttons that end the program or close their window; the pass leaves every window open.
bool leavesWindow(const QPushButton& button) {
    static const QStringList closing{QStringLiteral("Kilép"), QStringLiteral("Kilépés"),
                                     QStringLiteral("VÉGE"), QStringLiteral("Vége")};
    return closing.contains(button.text().trimmed());
}

bool isNumberButton(const QPushButton& button) {
    bool number = false;
    button.text().trimmed().toInt(&number);
    return number;
}

class Sweep {
  public:
    explicit Sweep(Run& run) : run_(run) {}

    void window(QWidget& w) {
        const std::string className = name(w);
        if (!done_.insert(className).second) {
            return;
        }
        QPointer<QWidget> guard(&w);
        prepare(w);
        std::vector<QPointer<QPushButton>> buttons;
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            if (b->window() == &w && !leavesWindow(*b)) {
                buttons.emplace_back(b);
            }
        }
        Sample numbersMax{-1, 0};
        for (const QPointer<QPushButton>& b : buttons) {
            if (!guard) {
                return;
            }
            if (!b || !b->isVisible() || !b->isEnabled()) {
                continue;
            }
            const bool number = isNumberButton(*b);
            const std::string caption = captionOf(*b);
            std::vector<QWidget*> opened;
            const Sample ms = click([&] { b->click(); }, opened);
            if (number) {
                numbersMax = ms.ms > numbersMax.ms ? ms : numbersMax;
            } else {
                report(className + ": " + caption, {ms}, kWindowGoalMs);
            }
            for (QWidget* o : opened) {
                window(*o);
            }
        }
        if (numbersMax.ms >= 0) {
            report(className + ": number buttons (slowest)", {numbersMax}, kWindowGoalMs);
        }
        if (!guard) {
            return;
        }
        int index = 0;
        for (controls::SpinButton* spin : w.findChildren<controls::SpinButton*>()) {
            if (!guard) {
                return;
            }
            ++index;
            QPointer<controls::SpinButton> s(spin);
            std::vector<QWidget*> opened;
            const std::string label = className + ": Spin" + std::to_string(index);
            report(label + " fel", {click([&] { s->clickUp(); }, opened)}, kWindowGoalMs);
            if (s) {
                report(label + " le", {click([&] { s->clickDown(); }, opened)}, kWindowGoalMs);
            }
        }
    }

    // Opens a window from the main window's menu, from the click to the window at rest.
    void menu(const std::string& item, const std::function<void()>& open) {
        std::vector<QWidget*> opened;
        report("menu " + item, {click(open, opened)}, kWindowGoalMs);
        for (QWidget* o : opened) {
            window(*o);
        }
    }

  private:
    // What a user types before pressing the buttons: a number in every empty box, and the
    // triplet store built from the archive before the triplet queries.
    void prepare(QWidget& w) {
        const QStringList numbers{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("21"),
                                  QStringLiteral("30")};
        int next = 0;
        for (controls::TextBox* box : w.findChildren<controls::TextBox*>()) {
            if (box->window() == &w && box->text().trimmed().isEmpty()) {
                box->setText(numbers.at(next++ % numbers.size()));
            }
        }
        if (auto* triplets = qobject_cast<orbex::triad*>(&w)) {
            std::vector<QWidget*> opened;
            triplets->Check1.setValue(1);
            report(name(w) + ": Ujragenerálás (new store)",
                   {click([&] { triplets->Command3D2_Click(); }, opened)}, kWindowGoalMs);
            triplets->Check1.setValue(0);
            report(name(w) + ": Triádok gen. (5000 weeks)",
                   {click([&] { triplets->Command3D3_Click(); }, opened)}, kWindowGoalMs);
        }
    }

    // Times the click; a modal window it shows gets its pass while it is up, and modeless
    // windows it opens are handed back.
    Sample click(const std::function<void()>& action, std::vector<QWidget*>& opened) {
        const std::set<QWidget*> before = visibleWindows();
        run_.onModal = [this](QWidget& w) {
            if (done_.count(name(w)) == 0 && qobject_cast<orbex::diagramm*>(&w) == nullptr) {
                window(w);
            }
        };
        const Sample ms = run_.timed(action);
        run_.onModal = nullptr;
        for (QWidget* w : visibleWindows()) {
            if (before.count(w) == 0 && qobject_cast<controls::Form*>(w) != nullptr) {
                opened.push_back(w);
            }
        }
        return ms;
    }

    Run& run_;
    std::set<std::string> done_;
};

void sweep(Run& run) {
    orbex::kenosta& main = *run.main;
    Sweep pass(run);
    const struct {
        const char* item;
        void (orbex::kenosta::*open)();
    } menu[] = {
        {"Triádok", &orbex::kenosta::triadstart_Click},
        {"Párok", &orbex::kenosta::parokmenu_Click},
        {"Leggyakoribb", &orbex::kenosta::leggyak1_Click},
        {"Interval", &orbex::kenosta::intervalstart_Click},
        {"Tapadás", &orbex::kenosta::tapadd_Click},
        {"Lefedettség", &orbex::kenosta::lefedstart_Click},
        {"Kihagyás", &orbex::kenosta::kihagy0_Click},
        {"Vissza", &orbex::kenosta::vissza_Click},
        {"Info", &orbex::kenosta::infoo_Click},
        {"Tetszőleges", &orbex::kenosta::tetszov_Click},
        {"Rögzít", &orbex::kenosta::rogzites_Click},
    };
    // The windows that the named figures opened are closed first, so each opens afresh.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != run.main && w->isVisible()) {
            if (auto* form = qobject_cast<controls::Form*>(w)) {
                form->unload();
            }
        }
    }
    settle();
    for (const auto& m : menu) {
        pass.menu(m.item, [&] { (main.*m.open)(); });
    }
    pass.window(main);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication application(argc, argv);
    std::printf("Orbex windows, 5000 weeks (9998 draws), from the click to the window at rest:\n");
    const Archive archive;
    if (wanted("start")) {
        timeStart(archive);
    }
    {
        Run run(archive, true);
        timeNamed(run);
        if (wanted("sweep")) {
            sweep(run);
        }
    }
    int over = 0;
    for (const Figure& f : figures) {
        over += f.ms < f.goalMs ? 0 : 1;
    }
    std::printf("%d of %zu figures over their goal\n", over, figures.size());
    return 0;
}
