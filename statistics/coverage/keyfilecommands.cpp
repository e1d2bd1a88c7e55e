/*
 * Carries out the key file buttons and runs the list that shows the file, for one window and one
 * file described by the Instance. Creating and appending both finish in written, which reports a
 * failure or refreshes an open viewer; counting and showing both read through readFields. The
 * viewer's rows mirror the file's fields one to one, and deleting a row writes the remaining rows
 * back as the whole file.
 */
#include "statistics/coverage/keyfilecommands.h"

#include "controls/form.h"
#include "controls/listbox.h"
#include "platform/core/desktop.h"
#include "platform/core/userfile.h"
#include "statistics/app/orbex.h"
#include "statistics/coverage/core/keyfile.h"

#include <Qt>

namespace orbex {

namespace {
const QString kTitle = QStringLiteral("Kesmar-Soft/2010");
}

// The application, window and list are held by reference, so they must outlive this object.
KeyFileCommands::KeyFileCommands(Orbex& app, controls::Form& window, controls::ListBox& viewer,
                                 Instance instance)
    : app_(app), window_(window), viewer_(viewer), instance_(std::move(instance)) {
    // Rows have to stay in file order, because Delete writes them back in the order in which the
    // list holds them.
    viewer_.setSorted(false);
    viewer_.hide();
}

QString KeyFileCommands::createTip() const {
    return QStringLiteral(" ") + instance_.shownName +
           QStringLiteral(" állomány megnyitása, a kijelöltek kiírása !");
}

QString KeyFileCommands::appendTip() const {
    return QStringLiteral(" ") + instance_.shownName +
           QStringLiteral(" állománynak a kijelöltekkel bővítése !");
}

QString KeyFileCommands::path() const {
    return app_.folder().programFile(instance_.fileName);
}

QString KeyFileCommands::diskName() const {
    return app_.folder().shownName(instance_.fileName);
}

void KeyFileCommands::create(const std::vector<int>& numbers) {
    if (numbers.empty()) {
        return;
    }
    const platform::MsgResult answer = app_.desktop().messageBox(
        diskName() + QStringLiteral(" állomány megnyitása, a kijelöltek kiírása !"),
        platform::MsgIcon::Question, platform::MsgButtons::OkCancel, kTitle);
    // Only creating asks first, since it replaces the lines already there; append adds to them
    // without a question.
    if (answer == platform::MsgResult::Cancel) {
        return;
    }
    written(createKeyFile(path(), numbers));
}

void KeyFileCommands::append(const std::vector<int>& numbers) {
    if (numbers.empty()) {
        return;
    }
    // An append rewrites the whole file: a huge one is left as it is.
    if (keyFileTooLarge(path())) {
        platform::refuseTooLarge(app_.desktop(), path());
        return;
    }
    written(appendKeyLine(path(), numbers));
}

// A viewer left open would otherwise show the file as it was, and a Delete in it would write
// that old view back over the line just written.
void KeyFileCommands::written(bool ok) {
    if (!ok) {
        saveFailed();
        return;
    }
    // isVisibleTo asks whether the list would show if the window did, so a viewer left open in a
    // hidden window is refreshed too.
    if (viewer_.isVisibleTo(&window_)) {
        show();
    }
}

void KeyFileCommands::saveFailed() {
    app_.desktop().messageBox(markingSaveFailedMessage(diskName()), platform::MsgIcon::Critical,
                              platform::MsgButtons::Ok, kTitle);
}

std::optional<QStringList> KeyFileCommands::readFields() {
    bool tooLarge = false;
    std::optional<QStringList> fields = readKeyFields(path(), &tooLarge);
    // Only the size refusal gets a message here. A file that cannot be opened gives nullopt alone,
    // and count and show then return without a word.
    if (tooLarge) {
        platform::refuseTooLarge(app_.desktop(), path());
    }
    return fields;
}

void KeyFileCommands::count() {
    const std::optional<QStringList> fields = readFields();
    if (!fields) {
        return;
    }
    app_.desktop().messageBox(
        keyCountMessage(diskName() + QStringLiteral(" "), static_cast<int>(fields->size())),
        platform::MsgIcon::Question, platform::MsgButtons::Ok, kTitle);
}

void KeyFileCommands::show() {
    const std::optional<QStringList> fields = readFields();
    // Leaving before the list is touched keeps an open viewer's old rows when the file cannot be
    // read.
    if (!fields) {
        return;
    }
    viewer_.clear();
    // Centred, then moved left by the shift: a window 9000 wide, a viewer of 3000 and a shift of
    // 500 give 2500.
    const int left = (window_.widthTwips() - instance_.viewerWidth) / 2 - instance_.viewerLeftShift;
    const int top = (window_.heightTwips() - instance_.viewerHeight) / 2;
    window_.placeChild(viewer_, left, top, instance_.viewerWidth, instance_.viewerHeight);
    viewer_.show();
    viewer_.raise();
    viewer_.setItems(*fields);
    if (instance_.widenViewer) {
        viewer_.setHorizontalExtent(4 * viewer_.width());
    }
}

void KeyFileCommands::viewerKeyUp(int key) {
    if (key != Qt::Key_Delete) {
        return;
    }
    const int selected = viewer_.listIndex();
    if (selected < 0) {
        return;
    }
    // The new file content comes from the list, not from a fresh read, so the list must match the
    // file at this point. That is why written reloads an open viewer after each save.
    QStringList remaining = viewer_.items();
    remaining.removeAt(selected);
    // The item goes only when the file has lost it too.
    if (!rewriteKeyFile(path(), remaining)) {
        saveFailed();
        return;
    }
    viewer_.removeItem(selected);
}

void KeyFileCommands::viewerDblClick() {
    // Hiding keeps the rows, but the next show clears them and reads the file again.
    viewer_.hide();
    window_.update();
}

}  // namespace orbex
