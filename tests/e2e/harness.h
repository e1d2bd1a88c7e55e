#pragma once

// Runs the suite's real programs on a virtual X server of their own and drives them with real
// input events. Every wait is bounded, so that a program that hangs fails its test within
// seconds; whatever a test started is killed when the test ends, however it ends.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace e2e {

using Millis = std::chrono::milliseconds;

// How long one step may take: a program window to appear, a click to take effect, a program
// to end. Generous for the sanitizer build, still seconds for a program that hangs.
constexpr Millis kStep{15000};

// Polls check until it holds or timeout has passed; the last result.
bool waitUntil(const std::function<bool()>& check, Millis timeout = kStep);

// Twips as pixels on the test display: the programs run at a fixed 96 DPI there.
int px(int twips);
// The centre of a control placed at left, top, width x height twips.
QPoint centreOf(int left, int top, int width, int height);

// A started process in a process group of its own, killed with its group when destroyed.
class Process {
  public:
    // program: a path; env: the whole environment; output goes to logFile (may be empty).
    Process(const QString& program, const QStringList& args, const QStringList& env,
            const QString& workingDir, const QString& logFile);
    // Takes over a child the test forked itself.
    explicit Process(pid_t child) : pid_(child) {}
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit code once the process has ended within timeout; nullopt while it runs.
    std::optional<int> waitForExit(Millis timeout = kStep);
    void kill();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a tool to its end within timeout and gives its standard output; nullopt when it failed
// to start, ran too long (it is killed then) or ended with a non-zero code.
std::optional<QByteArray> runTool(const QStringList& argv, const QStringList& env,
                                  Millis timeout = Millis(5000));

// A process that is not a child of the test (one a program started) has ended.
bool processEnded(pid_t pid);

// Waits until the process rests: over a short period it uses only a small part of a core. A
// program that waits for input uses none; one caught in a loop uses a core all the time (and
// may still take in a click now and then, so its clicks alone would not tell).
bool waitForIdle(pid_t pid, Millis timeout = kStep);
// The same as a test's assertion: fails saying when the program would not rest.
testing::AssertionResult rests(pid_t pid, const char* when);

struct Window {
    std::uint32_t id = 0;
    QString title;
    pid_t pid = 0;
    QRect geometry;  // the client area in screen coordinates
};

using WindowMatch = std::function<bool(const Window&)>;
// A window with exactly this title.
WindowMatch titled(const QString& title);
// A window of the process, none of those given: its main window, or a dialog it opened. Qt's
// helper windows of a few pixels never match.
WindowMatch ofProcess(pid_t pid, std::vector<std::uint32_t> except = {});

// A virtual X server on a free display, with a connection of the test's own for looking at
// its windows. Input goes through xdotool, as a user's would through the server.
class VirtualDisplay {
  public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False, with a reason in error(), when the server did not start.
    bool isValid() const { return connection_ != nullptr; }
    const QString& error() const { return error_; }
    // ":N"
    QString name() const { return QStringLiteral(":%1").arg(number_); }

    // The mapped top-level windows.
    std::vector<Window> windows() const;
    // Waits for a mapped window that matches.
    std::optional<Window> waitForWindow(const WindowMatch& match, Millis timeout = kStep) const;
    // Waits until no mapped window matches.
    bool waitForNoWindow(const WindowMatch& match, Millis timeout = kStep) const;
    bool waitForClosed(const Window& window, Millis timeout = kStep) const;

    // The pixels of a part of a window (client coordinates); a null image on failure.
    QImage grab(const Window& window, const QRect& area) const;
    QImage grabScreen() const;
    // Waits until the part of the window shows text or drawing: pixels well darker than its
    // lightest. An empty list or label has none.
    bool waitForInk(const Window& window, const QRect& area, Millis timeout = kStep) const;
    bool hasInk(const Window& window, const QRect& area) const;
    // Waits until the window is painted: not one colour all over.
    bool waitForPainted(const Window& window, Millis timeout = kStep) const;

    // The window's WM_CLASS: its instance name and its class, which the desktop's menu entry
    // names; empty when it has none.
    QStringList windowClass(const Window& window) const;
    // Whether the window carries an icon for the task bar (_NET_WM_ICON).
    bool hasIcon(const Window& window) const;

    // Real input, at a point of the window's client area.
    bool click(const Window& window, QPoint at, int count = 1) const;
    bool doubleClick(const Window& window, QPoint at) const { return click(window, at, 2); }
    // A click that must bring up text or drawing in an area that has none: fails when the area
    // was not empty before, or when nothing appeared in time.
    testing::AssertionResult clickShows(const Window& window, QPoint at, const QRect& area) const;
    // Keys go to the window given the keyboard focus.
    bool focus(const Window& window) const;
    bool key(const Window& window, const QString& keys) const;
    bool type(const Window& window, const QString& text) const;

    // The environment for a program (and xdotool) on this display.
    QStringList environment(const std::map<QString, QString>& overrides = {}) const;

  private:
    bool xdotool(const QStringList& args) const;
    std::uint32_t atom(const char* name) const;
    QString property(std::uint32_t window, std::uint32_t name, std::uint32_t type) const;

    std::unique_ptr<Process> server_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int number_ = -1;
    QString error_;
};

// A program started by a test, and its main window.
struct Running {
    Process* process = nullptr;
    Window window;
    pid_t pid() const { return process->pid(); }
};

// One test's world: its own display, a program folder of its own (the programs and the files
// they ship copied into it) and a home and temporary folder of its own, so that a copy the
// user runs cannot block the test. The programs keep the user's files in the program folder
// too, chosen as their user's folder, unless the test asks for the default one. Destroying
// it kills every program it started and any process whose program file lies in one of its
// folders.
class TestBed {
  public:
    TestBed();
    ~TestBed();

    bool isValid() const;
    VirtualDisplay& display() { return display_; }
    // The program folder.
    QString folder() const { return folder_.path(); }
    QString path(const QString& name) const;
    // The user's folders: HOME, TMPDIR and the XDG folders lie inside.
    QString home() const { return home_.path(); }
    // From now on the programs choose no folder for the user's files and take the default
    // one, in the test's home.
    void useDefaultUserFolder() { chooseFolder_ = false; }
    QString defaultUserFolder() const { return home_.path() + QStringLiteral("/data/lottosuite"); }

    // Copies built programs (by name) and every shipped file into a folder (the program
    // folder by default); false on failure.
    bool installPrograms(const QStringList& programs, const QString& dir = QString()) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // Starts a program file with the test environment; its window appears on the display.
    Process& start(const QString& programFile);
    // Starts it and waits for its main window, painted and at rest; a failure names the step.
    testing::AssertionResult launch(const QString& programFile, Running& running);
    // Waits for the file to exist and to hold these bytes.
    bool waitForFile(const QString& path, const QByteArray& bytes, Millis timeout = kStep) const;

    // Saves the screen for a failed test, beside the test program.
    void saveScreen(const QString& name) const;

  private:
    void killStrays() const;

    VirtualDisplay display_;
    QTemporaryDir folder_;
    QTemporaryDir home_;
    bool chooseFolder_ = true;
    std::vector<std::unique_ptr<Process>> processes_;
};

}  // namespace e2e
