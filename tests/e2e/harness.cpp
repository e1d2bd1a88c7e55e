/*
 * Runs programs on an X display of the test's own and lets a test watch and operate them. A
 * TestBed starts each program as a Process whose environment names the bed's VirtualDisplay. The
 * display finds the program's window over xcb, reads its pixels and sends it clicks and keys
 * through xdotool. Programs do not report when they have reacted, so waiting is done by polling
 * with waitUntil until a condition holds or a time limit passes. When the bed is destroyed it
 * saves the screen of a failed test first, then ends its programs and whatever they started from
 * its folders.
 */
#include "tests/e2e/harness.h"

#include "platform/core/userfolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// A child's standard output when it is captured: the write end of a pipe moved here.
constexpr int kNoFd = -1;

// argv and envp as the C strings exec wants, built before the fork.
struct CStrings {
    // The pointers are taken in a second pass, once storage has stopped growing. They point into
    // storage, so this object has to live until exec has read them.
    explicit CStrings(const QStringList& list) {
        for (const QString& s : list) {
            storage.push_back(s.toLocal8Bit());
        }
        for (QByteArray& s : storage) {
            pointers.push_back(s.data());
        }
        // exec finds the end of argv and envp by this null pointer.
        pointers.push_back(nullptr);
    }
    std::vector<QByteArray> storage;
    std::vector<char*> pointers;
};

// Forks and execs; the child leads a process group of its own and dies with the test.
// stdoutFd/stderrFd become the child's output; extraFd stays open in it as fd 9.
pid_t spawn(const QStringList& argv, const QStringList& env, const QString& workingDir,
            int stdoutFd, int stderrFd, int extraFd = kNoFd) {
    // These conversions allocate memory. In the child of a process with several threads another
    // thread's allocator lock could stay held for good, so the work is done on this side of the
    // fork.
    CStrings args(argv);
    CStrings envp(env);
    const QByteArray dir = workingDir.toLocal8Bit();
    // Taken before the fork, so that the child can tell whether its parent is still the same
    // process.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    // The child: only calls that are safe after a fork.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl. If it died between the fork and
    // that call, the child already has another parent and ends itself here.
    if (::getppid() != parent) {
        ::_exit(127);
    }
    // dup2 clears the close-on-exec flag on the new descriptor. A log or pipe opened with
    // O_CLOEXEC therefore reaches the program as 1, 2 or 9, while the descriptor it was copied
    // from closes at exec.
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, 0);
    ::dup2(stdoutFd >= 0 ? stdoutFd : devNull, 1);
    ::dup2(stderrFd >= 0 ? stderrFd : devNull, 2);
    if (extraFd >= 0) {
        ::dup2(extraFd, 9);
    }
    // Without its folder the program is not started at all; 127 is what a shell gives for a
    // command it cannot find. An empty dir keeps the test's current folder.
    if (!dir.isEmpty() && ::chdir(dir.constData()) != 0) {
        ::_exit(127);
    }
    ::execve(args.pointers[0], args.pointers.data(), envp.pointers.data());
    ::_exit(127);
}

// The program file's path on PATH, or the name itself.
QString onPath(const QString& name) {
    // execve does not search PATH itself, so the search is done here. As in a shell, a name with a
    // slash is taken as a path and not looked up.
    if (name.contains(u'/')) {
        return name;
    }
    for (const QString& dir : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        const QFileInfo candidate(QDir(dir).filePath(name));
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.absoluteFilePath();
        }
    }
    return name;
}

// Uses the shell's numbering: a program ended by SIGKILL (9) gives 137, so death by a signal
// cannot pass for the success code 0.
std::optional<int> exitCode(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return std::nullopt;
}

// Ink: a pixel well darker than the lightest of its area.
constexpr int kInkContrast = 96;

}  // namespace

// The check runs before the clock is looked at, so it runs at least once even with a timeout of
// zero, and once more after the last sleep. A slow check can make the whole wait longer than the
// timeout.
bool waitUntil(const std::function<bool()>& check, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        if (check()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(Millis(25));
    }
}

// A twip is 1/1440 inch, which makes 15 to a pixel at 96 DPI, the value start() forces on the
// programs. Results are rounded, not cut: 3007 twips are 200.47 pixels and give 200.
int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// The centre is found in twips and rounded once. For (7965, 5355, 1395, 540) it is 7965 + 697 =
// 8662 and 5355 + 270 = 5625 twips, which gives the pixel (577, 375).
QPoint centreOf(int left, int top, int width, int height) {
    return {px(left + width / 2), px(top + height / 2)};
}

// --- Process ---

Process::Process(const QString& program, const QStringList& args, const QStringList& env,
                 const QString& workingDir, const QString& logFile) {
    // O_APPEND lets several programs share one log without writing over each other. With no log
    // file the output goes to /dev/null.
    int log = kNoFd;
    if (!logFile.isEmpty()) {
        log = ::open(logFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                     0644);
    }
    pid_ = spawn(QStringList{onPath(program)} + args, env, workingDir, log, log);
    // The child holds its own copy by now, so the parent's can go.
    if (log >= 0) {
        ::close(log);
    }
}

Process::~Process() {
    kill();
}

// waitpid reports a child's end only once and frees its pid for reuse. The result is therefore
// kept in status_, and once it is set the pid is not asked about again.
bool Process::running() {
    if (pid_ <= 0 || status_) {
        return false;
    }
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        status_ = exitCode(status);
        // status_ also marks the process as ended, so it must get a value even when the status
        // cannot be read as an exit or a signal.
        if (!status_) {
            status_ = -1;
        }
        return false;
    }
    // Zero means the child has not changed state. An error counts as not running, but leaves
    // status_ empty.
    return r == 0;
}

// Gives nullopt if the process is still running at the timeout. A test that compares the result
// with 0 thus fails both for a wrong exit code and for a program that did not end.
std::optional<int> Process::waitForExit(Millis timeout) {
    waitUntil([this] { return !running(); }, timeout);
    return status_;
}

// The running() check keeps signals away from a pid that has been reaped. The group goes first, to
// take along what the program started within it; the pid itself follows in case the child has not
// yet made its group. The wait at the end reaps the process, so that no zombie is left.
void Process::kill() {
    if (running()) {
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
        waitForExit(Millis(5000));
    }
}

// Returns the tool's standard output only if it ended with 0 in time. A tool that prints nothing
// still succeeds, with an empty array, so callers must test for a value and not for content. Its
// error output is dropped.
std::optional<QByteArray> runTool(const QStringList& argv, const QStringList& env, Millis timeout) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    // The parent closes its write end right after the spawn. Otherwise the pipe would never report
    // its end, and each call would last until the timeout.
    const pid_t pid =
        spawn(QStringList{onPath(argv.value(0))} + argv.mid(1), env, QString(), fds[1], kNoFd);
    ::close(fds[1]);
    QByteArray out;
    const auto deadline = Clock::now() + timeout;
    bool timedOut = false;
    while (true) {
        const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // Nothing to read or an interrupted poll leads back to the top, where the time left is
        // computed again and the timeout is decided.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // Zero is the end of the output: every holder of the write end has closed it.
        if (n <= 0) {
            break;
        }
        out.append(buffer, n);
    }
    ::close(fds[0]);
    // The whole group is killed, so that the waitpid below does not wait for a tool that hangs.
    if (timedOut) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut || exitCode(status) != 0) {
        return std::nullopt;
    }
    return out;
}

// Works for any process, where waitpid knows only the test's own children. The Orbex that Zendra
// starts is such a case. A stat file that cannot be opened counts as ended.
bool processEnded(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    // "pid (name) S ...": the state follows the last parenthesis; a zombie has ended.
    const QByteArray line = stat.readAll();
    // The name may contain parentheses and spaces itself, so only the last parenthesis is a sure
    // mark.
    const qsizetype close = line.lastIndexOf(')');
    // The two characters skipped are the parenthesis and the space after it. A line too short for
    // a state gives '?', which does not count as ended.
    const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
    return state == 'Z' || state == 'X';
}

namespace {

// The CPU time the process has used so far, in clock ticks; nullopt once it is gone.
std::optional<long long> cpuTicks(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // After "pid (name) ": state and ten more fields, then utime and stime.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The state has index 0 here, so the two times are at 11 and 12 and 13 fields are needed. An
    // empty line also ends up here, as a single field.
    if (fields.size() < 13) {
        return std::nullopt;
    }
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

}  // namespace

bool waitForIdle(pid_t pid, Millis timeout) {
    constexpr Millis kPeriod{400};
    // A fifth of a core: a resting program stays far below, a looping one far above even on a
    // loaded machine.
    const long long limit = ::sysconf(_SC_CLK_TCK) * kPeriod.count() / 5000;
    // With 100 ticks a second the limit is 100 * 400 / 5000 = 8 ticks, out of the 40 that one busy
    // core uses in a period. One quiet period is enough. Both readings must exist, so a process
    // that is gone never counts as idle.
    return waitUntil(
        [&] {
            const std::optional<long long> before = cpuTicks(pid);
            std::this_thread::sleep_for(kPeriod);
            const std::optional<long long> after = cpuTicks(pid);
            return before && after && *after - *before <= limit;
        },
        timeout);
}

// Returns an AssertionResult so that the test's message names the stage: with "after Start" it
// reads "the program keeps a core busy after Start".
testing::AssertionResult rests(pid_t pid, const char* when) {
    if (waitForIdle(pid)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the program keeps a core busy " << when;
}

// --- VirtualDisplay ---

VirtualDisplay::VirtualDisplay() {
    // A constructor can return nothing, so each failure is put into error_ before leaving early.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error_ = QStringLiteral("no pipe");
        return;
    }
    // The server writes the number of the display it found free to fd 9 once it listens.
    const QStringList argv = {onPath(QStringLiteral("Xvfb")),
                              QStringLiteral("-displayfd"),
                              QStringLiteral("9"),
                              QStringLiteral("-screen"),
                              QStringLiteral("0"),
                              QStringLiteral("1280x1024x24"),
                              QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"),
                              QStringLiteral("-noreset")};
    // With the parent's write end closed after this, a server that exits, or could not be started,
    // ends the pipe at once and the loop below need not wait its 10 seconds.
    const pid_t pid = spawn(argv, QProcessEnvironment::systemEnvironment().toStringList(),
                            QString(), kNoFd, kNoFd, fds[1]);
    ::close(fds[1]);
    QByteArray number;
    const auto deadline = Clock::now() + Millis(10000);
    // The number counts as complete only with its newline; without this check the "1" of "12"
    // could be taken for the whole.
    while (!number.endsWith('\n')) {
        const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
        pollfd p{fds[0], POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        char c = 0;
        if (::read(fds[0], &c, 1) != 1) {
            break;
        }
        number.append(c);
    }
    ::close(fds[0]);
    // Adopted as a Process so that it is killed and reaped like every other.
    server_ = std::make_unique<Process>(pid);
    // If nothing was read, the text is empty and toInt fails, which is how a missing or silent
    // server is noticed.
    bool ok = false;
    number_ = number.trimmed().toInt(&ok);
    if (!ok) {
        error_ = QStringLiteral("Xvfb did not start (is it installed?)");
        return;
    }
    int screen = 0;
    // xcb_connect does not return null on failure. The error is asked for separately, and even a
    // failed connection has to be released with xcb_disconnect.
    xcb_connection_t* c = xcb_connect(name().toLatin1().constData(), &screen);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        error_ = QStringLiteral("cannot connect to the virtual display");
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps on to the screen that the display name selected.
    for (int i = 0; i < screen && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
    connection_ = c;
}

// The body runs before the members are destroyed, so the connection is closed while the server is
// still running.
VirtualDisplay::~VirtualDisplay() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

// Creates the atom if no program has used the name yet, and gives 0 if the request fails. As with
// every xcb reply here, the caller owns the memory and frees it; free accepts null.
std::uint32_t VirtualDisplay::atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t a = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return a;
}

QString VirtualDisplay::property(std::uint32_t window, std::uint32_t name,
                                 std::uint32_t type) const {
    // The length 1024 counts units of 4 bytes, so up to 4096 bytes are read. A missing property
    // has format 0 and gives an empty string, as does a failed request.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr);
    QString value;
    if (reply != nullptr && reply->format == 8) {
        value = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
}

// WM_CLASS holds two strings, each ended by a zero byte: first the instance name, then the class.
// The class is therefore at index 1.
QStringList VirtualDisplay::windowClass(const Window& window) const {
    QStringList names =
        property(window.id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split(QChar(0), Qt::SkipEmptyParts);
    return names;
}

bool VirtualDisplay::hasIcon(const Window& window) const {
    // Width, height and at least one pixel.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window.id, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 3),
        nullptr);
    // Three values of 32 bits are 12 bytes. A missing property has format 0, and a shorter one
    // gives fewer bytes.
    const bool found =
        reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 12;
    std::free(reply);
    return found;
}

// Takes a fresh snapshot of the mapped windows directly below the root, which is where programs'
// windows stay when no window manager puts them into frames. A window may vanish between two
// requests; its replies are then null and it is left out.
std::vector<Window> VirtualDisplay::windows() const {
    std::vector<Window> found;
    if (connection_ == nullptr) {
        return found;
    }
    const std::uint32_t netWmName = atom("_NET_WM_NAME");
    const std::uint32_t utf8 = atom("UTF8_STRING");
    const std::uint32_t netWmPid = atom("_NET_WM_PID");
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (tree == nullptr) {
        return found;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t w = children[i];
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, w), nullptr);
        const bool viewable =
            attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable) {
            continue;
        }
        Window window;
        window.id = w;
        window.title = property(w, netWmName, utf8);
        // Older property for windows that do not set the UTF-8 one.
        if (window.title.isEmpty()) {
            window.title = property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        }
        xcb_get_property_reply_t* pid = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        if (pid != nullptr && xcb_get_property_value_length(pid) == 4) {
            window.pid =
                static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(pid)));
        }
        std::free(pid);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr);
        // The window's own origin (0, 0) is translated to root coordinates, which gives the place
        // on the screen that click() adds its offsets to.
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr);
        if (geometry != nullptr && origin != nullptr) {
            window.geometry =
                QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            found.push_back(window);
        }
        std::free(geometry);
        std::free(origin);
    }
    std::free(tree);
    return found;
}

WindowMatch titled(const QString& title) {
    return [title](const Window& w) { return w.title == title; };
}

// Both sides must be larger than 50 pixels, so a window 50 wide does not match and one 51 wide
// does. With the main window's id in except, the match waits for a further window of the same
// process, such as a dialog.
WindowMatch ofProcess(pid_t pid, std::vector<std::uint32_t> except) {
    return [pid, except = std::move(except)](const Window& w) {
        return w.pid == pid && w.geometry.width() > 50 && w.geometry.height() > 50 &&
               std::find(except.begin(), except.end(), w.id) == except.end();
    };
}

// Returns the first match with its geometry as it was at that moment. The copy is not updated, so
// if the window moves or changes size later, clicks and painted checks still use the old values.
std::optional<Window> VirtualDisplay::waitForWindow(const WindowMatch& match,
                                                    Millis timeout) const {
    std::optional<Window> result;
    waitUntil(
        [&] {
            for (const Window& w : windows()) {
                if (match(w)) {
                    result = w;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return result;
}

bool VirtualDisplay::waitForNoWindow(const WindowMatch& match, Millis timeout) const {
    return waitUntil(
        [&] {
            const std::vector<Window> all = windows();
            return std::none_of(all.begin(), all.end(), match);
        },
        timeout);
}

// Goes by the id, so a changed title does not count as closed. A window that is only hidden does,
// since windows() lists just the mapped ones.
bool VirtualDisplay::waitForClosed(const Window& window, Millis timeout) const {
    return waitForNoWindow([id = window.id](const Window& w) { return w.id == id; }, timeout);
}

// The area is in the window's coordinates and must lie inside it. The X server refuses anything
// beyond the edge, and a refused request gives a null image.
QImage VirtualDisplay::grab(const Window& window, const QRect& area) const {
    if (connection_ == nullptr || area.isEmpty()) {
        return QImage();
    }
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id,
                      static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                      static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), ~0U),
        nullptr);
    QImage image;
    // A 24-bit screen holds its pixels in 32 bits, blue in the lowest byte.
    if (reply != nullptr && reply->depth == 24 &&
        xcb_get_image_data_length(reply) == area.width() * area.height() * 4) {
        // This QImage only borrows the reply's memory. copy() gives it pixels of its own before
        // the reply is freed below.
        image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                       QImage::Format_RGB32)
                    .copy();
    }
    std::free(reply);
    return image;
}

// The root is wrapped as a Window so that grab() can read it like any other.
QImage VirtualDisplay::grabScreen() const {
    Window root;
    root.id = root_;
    xcb_get_geometry_reply_t* geometry =
        connection_ != nullptr
            ? xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr)
            : nullptr;
    if (geometry == nullptr) {
        return QImage();
    }
    const QRect all(0, 0, geometry->width, geometry->height);
    std::free(geometry);
    return grab(root, all);
}

// Compares the area with itself, so a plain area of any colour has no ink. With a lightest grey of
// 200, a pixel of 104 or darker is needed. An area that could not be read has none either, which
// lets waitForInk go on trying.
bool VirtualDisplay::hasInk(const Window& window, const QRect& area) const {
    const QImage image = grab(window, area);
    if (image.isNull()) {
        return false;
    }
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int v = qGray(image.pixel(x, y));
            lightest = std::max(lightest, v);
            darkest = std::min(darkest, v);
        }
    }
    return lightest - darkest >= kInkContrast;
}

bool VirtualDisplay::waitForInk(const Window& window, const QRect& area, Millis timeout) const {
    return waitUntil([&] { return hasInk(window, area); }, timeout);
}

// Takes the whole window as the area: one that is mapped but still filled with a single colour is
// not yet painted.
bool VirtualDisplay::waitForPainted(const Window& window, Millis timeout) const {
    return waitForInk(window, QRect(QPoint(0, 0), window.geometry.size()), timeout);
}

// Passes the environment with this display's name, so that the input goes here and not to the
// desktop the test runs on.
bool VirtualDisplay::xdotool(const QStringList& args) const {
    return runTool(QStringList{QStringLiteral("xdotool")} + args, environment()).has_value();
}

bool VirtualDisplay::click(const Window& window, QPoint at, int count) const {
    // xdotool wants screen coordinates. In a window at (100, 50) the point (577, 375) becomes
    // (677, 425).
    const QPoint p = window.geometry.topLeft() + at;
    // Well inside the double-click time between the clicks of a double-click.
    return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

// The area has to be empty first, or ink that was already there would pass for the effect of the
// click. The three messages tell a wrong starting state, unsent input and a missing reaction
// apart.
testing::AssertionResult VirtualDisplay::clickShows(const Window& window, QPoint at,
                                                    const QRect& area) const {
    if (hasInk(window, area)) {
        return testing::AssertionFailure() << "the area was not empty before the click";
    }
    if (!click(window, at)) {
        return testing::AssertionFailure() << "the click could not be sent";
    }
    if (!waitForInk(window, area)) {
        return testing::AssertionFailure() << "the click had no effect";
    }
    return testing::AssertionSuccess();
}

bool VirtualDisplay::focus(const Window& window) const {
    if (connection_ == nullptr) {
        return false;
    }
    // No window manager runs: the test hands the focus over as one would.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window.id, XCB_CURRENT_TIME);
    // Setting the focus has no reply of its own. The server handles requests in order, so asking
    // for the focus afterwards both sends the first request and shows whether it took effect.
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const bool ok = reply != nullptr && reply->focus == window.id;
    std::free(reply);
    return ok;
}

// Key input goes to the window with the focus, so nothing is sent if the focus could not be set.
bool VirtualDisplay::key(const Window& window, const QString& keys) const {
    return focus(window) &&
           xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

bool VirtualDisplay::type(const Window& window, const QString& text) const {
    return focus(window) &&
           xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

// Starts from the test's own environment, so PATH and the like are kept. The overrides come last
// and win, even over DISPLAY.
QStringList VirtualDisplay::environment(const std::map<QString, QString>& overrides) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name());
    for (const auto& [key, value] : overrides) {
        env.insert(key, value);
    }
    return env.toStringList();
}

// --- TestBed ---

TestBed::TestBed() {
    for (const char* dir : {"tmp", "config", "cache", "data", "runtime"}) {
        QDir(home_.path()).mkpath(QString::fromLatin1(dir));
    }
    // The XDG rules want the runtime folder open to its owner only.
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TestBed::~TestBed() {
    // The order matters: the screen is saved while the programs still show their windows, and the
    // log is read after they have been ended, when nothing more is added to it. The log lies in
    // home_, so it is printed here, before the members are destroyed.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const bool failed = testing::Test::HasFailure();
    if (failed && test != nullptr) {
        saveScreen(QString::fromLatin1(test->name()));
    }
    processes_.clear();
    killStrays();
    if (failed) {
        // What the programs said, to tell why the test failed.
        const QByteArray log = readFile(home_.path() + QStringLiteral("/programs.log"));
        if (!log.isEmpty()) {
            std::fprintf(stderr, "--- program output ---\n%s\n", log.constData());
        }
    }
}

bool TestBed::isValid() const {
    return display_.isValid() && folder_.isValid() && home_.isValid();
}

QString TestBed::path(const QString& name) const {
    return QDir(folder_.path()).filePath(name);
}

bool TestBed::installPrograms(const QStringList& programs, const QString& dir) const {
    const QString target = dir.isEmpty() ? folder() : dir;
    const QDir built(QStringLiteral(E2E_PROGRAM_DIR));
    QStringList files = programs;
    const QStringList shipped = QDir(QStringLiteral(E2E_ASSET_DIR)).entryList(QDir::Files);
    // Only the names come from E2E_ASSET_DIR. These files are copied from E2E_PROGRAM_DIR like the
    // programs, so they have to be there too.
    files += shipped;
    if (!QDir().mkpath(target)) {
        return false;
    }
    for (const QString& file : files) {
        const QString to = QDir(target).filePath(file);
        // QFile::copy does not replace an existing file and would fail.
        QFile::remove(to);
        if (!QFile::copy(built.filePath(file), to)) {
            return false;
        }
    }
    return true;
}

// The bytes go out unchanged, without text mode, so that line ends are exactly those of the test.
// A failed ASSERT leaves only this method: the test is marked as failed, but its caller goes on.
void TestBed::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(folder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be read looks the same as an empty one. An absolute name is used as it
// stands, which is how the destructor reads the log outside this folder.
QByteArray TestBed::readFile(const QString& name) const {
    QFile file(QDir(folder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Process& TestBed::start(const QString& programFile) {
    const QString home = home_.path();
    // The programs on X, at 96 DPI and unscaled, so that twips map to pixels as the test
    // computes them; every folder of the user inside the test's home.
    const QStringList env = display_.environment({
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
        {QStringLiteral("QT_FONT_DPI"), QStringLiteral("96")},
        {QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1")},
        {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
        {QStringLiteral("HOME"), home},
        {QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp")},
        {QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config")},
        {QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache")},
        {QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data")},
        {QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime")},
        {QString::fromLatin1(platform::kUserFolderVariable), chooseFolder_ ? folder() : QString()},
    });
    // Each Process is held by pointer, so the reference returned here, and the pointer that
    // launch() keeps, stay valid when the vector grows. The program runs in the folder of its own
    // file, and all programs of a bed share one log.
    processes_.push_back(std::make_unique<Process>(programFile, QStringList(), env,
                                                   QFileInfo(programFile).path(),
                                                   home + QStringLiteral("/programs.log")));
    return *processes_.back();
}

// Passes three stages, each with its own message: a window exists, it is painted, and the program
// has come to rest. Only then is it ready for input. The process is stored before the first wait,
// because the window is found by its pid.
testing::AssertionResult TestBed::launch(const QString& programFile, Running& running) {
    const std::string name = QFileInfo(programFile).fileName().toStdString();
    running.process = &start(programFile);
    const std::optional<Window> main = display_.waitForWindow(ofProcess(running.pid()));
    if (!main) {
        return testing::AssertionFailure() << name << ": no window appeared";
    }
    running.window = *main;
    if (!display_.waitForPainted(*main)) {
        return testing::AssertionFailure() << name << ": its window was not painted";
    }
    return rests(running.pid(), "at start") << " (" << name << ")";
}

// Opens the file anew each time and compares all of it, so a file that is missing or only half
// written just means another try.
bool TestBed::waitForFile(const QString& path, const QByteArray& bytes, Millis timeout) const {
    return waitUntil(
        [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        },
        timeout);
}

// Each test has one picture under its name, and a later failure replaces it.
void TestBed::saveScreen(const QString& name) const {
    const QImage screen = display_.grabScreen();
    if (!screen.isNull()) {
        QDir().mkpath(QStringLiteral(E2E_SCREEN_DIR));
        screen.save(QStringLiteral(E2E_SCREEN_DIR "/%1.png").arg(name));
    }
}

void TestBed::killStrays() const {
    // A program that another one started (Zendra's tiles) is no child of the test.
    const QStringList mine = {QDir(folder_.path()).canonicalPath() + u'/',
                              QDir(home_.path()).canonicalPath() + u'/'};
    // The exe links in /proc hold resolved paths, hence the canonical form of both folders. The
    // slash at the end keeps a folder "a" from matching programs in a folder "ab".
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : pids) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (!isPid) {
            continue;
        }
        // For a process whose link may not be read this is empty and matches neither folder.
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        for (const QString& prefix : mine) {
            // The canonical path of a folder that no longer exists is empty, which leaves "/" as
            // the prefix. Every program's path starts with that, so a prefix of one character is
            // passed over.
            if (prefix.size() > 1 && exe.startsWith(prefix)) {
                ::kill(pid, SIGKILL);
            }
        }
    }
}

}  // namespace e2e
