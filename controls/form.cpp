/*
 * Gives a top-level window its twips geometry, menu bar, colours, keys and closing behaviour.
 * Sizes are set and read as outer sizes, so they pass through frameExtraPixels, while the places
 * of children count from below the menu bar. Mouse events reach the Form_ handlers only after a
 * test for bare background. A close request is routed by closeAction_, and unload() announces the
 * end of the window before its deferred deletion.
 */
#include "controls/form.h"

#include "controls/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

namespace controls {

namespace {

// A frame of 4 pixels on each side and a caption bar of 19, the size a window manager that
// reports no frame (offscreen, or before the first show) is assumed to add.
constexpr int kFrameSide = 4;
constexpr int kCaptionBar = 19;

}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    QFont font(QStringLiteral("Sans Serif"), 8, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    setAutoFillBackground(true);
}

void Form::setDefaultAction(std::function<void()> action) {
    // The shortcuts read defaultAction_ when they fire, so replacing one action by another needs
    // no new shortcuts. A second pair on the same keys would be ambiguous to Qt, and activated
    // would not be emitted.
    const bool first = !defaultAction_;
    defaultAction_ = std::move(action);
    if (!first) {
        return;
    }
    // A shortcut of the window comes before the control that has the focus, as the Windows
    // dialog manager takes Enter before a text box sees it.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // Since the shortcut takes the key before the focused control sees it, a focused
            // button has to be clicked from here. A button focused in another window does not
            // count.
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (focused != nullptr && focused->window() == this) {
                focused->click();
            } else if (defaultAction_) {
                defaultAction_();
            }
        });
    }
}

void Form::setCancelAction(std::function<void()> action) {
    const bool first = !cancelAction_;
    cancelAction_ = std::move(action);
    if (first) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (cancelAction_) {
                cancelAction_();
            }
        });
    }
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

QSize Form::frameExtraPixels() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Equal sizes mean that no frame has been reported, so the assumed one is used: 8 pixels
    // across and 27 down.
    if (outer.size() != inner.size()) {
        return outer.size() - inner.size();
    }
    return QSize(2 * kFrameSide, 2 * kFrameSide + kCaptionBar);
}

void Form::setSizeTwips(int width, int height) {
    const QSize extra = frameExtraPixels();
    // resize() sets the client area, so the frame comes off first: an outer 400 by 300 pixels with
    // the assumed frame leaves 392 by 273. The result stays at least 1 by 1 however small the size
    // asked for.
    resize(qMax(1, twips(width) - extra.width()), qMax(1, twips(height) - extra.height()));
}

// For a window, move() places the corner of the frame, the same corner that leftTwips() and
// topTwips() read back.
void Form::setPositionTwips(int left, int top) {
    move(twips(left), twips(top));
}

int Form::leftTwips() const {
    return pixelsToTwips(frameGeometry().x());
}

int Form::topTwips() const {
    return pixelsToTwips(frameGeometry().y());
}

int Form::widthTwips() const {
    return pixelsToTwips(width() + frameExtraPixels().width());
}

int Form::heightTwips() const {
    return pixelsToTwips(height() + frameExtraPixels().height());
}

int Form::scaleWidthTwips() const {
    return pixelsToTwips(width());
}

int Form::scaleHeightTwips() const {
    return pixelsToTwips(height() - menuBarHeight());
}

void Form::placeChild(QWidget& child, int left, int top, int width, int height) {
    placeIn(*this, child, left, top, width, height);
    // The shift is made once, at this call; a menu bar set later does not move the children
    // already placed.
    if (menuBar_ != nullptr) {
        child.move(child.x(), child.y() + menuBarHeight());
    }
}

void Form::growToShowChildren() {
    const int margin = twips(105);
    int right = 0;
    int bottom = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo also holds for children of a window not yet shown, where isVisible would be
        // false for all of them. Child windows have screen positions of their own and must not
        // count.
        if (child == menuBar_ || child->isWindow() || !child->isVisibleTo(this)) {
            continue;
        }
        right = qMax(right, child->x() + child->width());
        bottom = qMax(bottom, child->y() + child->height());
    }
    // Each direction is judged alone and never shrinks; a control that ends exactly at the edge
    // causes no growth.
    const int newWidth = right > width() ? right + margin : width();
    const int newHeight = bottom > height() ? bottom + margin : height();
    if (newWidth != width() || newHeight != height()) {
        resize(newWidth, newHeight);
    }
}

void Form::setMenuBar(QWidget* bar) {
    menuBar_ = bar;
    if (bar != nullptr) {
        // setParent hides the bar, so show() must follow it. The window then owns the bar as its
        // child.
        bar->setParent(this);
        bar->setGeometry(0, 0, width(), menuBarHeight());
        bar->show();
    }
}

int Form::menuBarHeight() const {
    return menuBar_ == nullptr ? 0 : menuBar_->sizeHint().height();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), menuBarHeight());
    }
}

void Form::setBackColor(const QColor& color) {
    // The window's face and its buttons' faces; text boxes and lists keep the white of a box
    // the user types into or picks from, as they would take it from the window otherwise.
    QPalette palette = this->palette();
    // The disabled group keeps the colours it had.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, color);
        palette.setColor(group, QPalette::Button, color);
    }
    setPalette(palette);
    setAutoFillBackground(true);
    update();
}

QColor Form::backColor() const {
    return controls::backColor(*this);
}

void Form::centre() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // move() places the frame, so the frame has to count in the size: an outer width of 408 on an
    // area 1920 wide starting at 0 gives x = 756. The area's own origin matters on a second
    // screen.
    const QSize extra = frameExtraPixels();
    const QSize outer = size() + extra;
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void Form::showModeless() {
    show();
    raise();
    activateWindow();
}

void Form::setNoCloseBox(bool noCloseBox) {
    noCloseBox_ = noCloseBox;
    // setWindowFlags hides a visible window, so the visibility is read beforehand and restored
    // below.
    const bool wasVisible = isVisible();
    if (noCloseBox) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        setWindowFlags(Qt::Window);
    }
    if (wasVisible) {
        show();
    }
}

void Form::setCloseHandler(std::function<void()> handler) {
    closeHandler_ = std::move(handler);
    // This overrides an earlier setCloseAction: an empty handler brings back Hide, even where
    // Unload had been chosen.
    closeAction_ = closeHandler_ ? CloseAction::Custom : CloseAction::Hide;
}

void Form::unload() {
    if (unloading_) {
        return;
    }
    // Set before hide() and the signal, so that a handler of either that calls unload() again
    // returns at once. Listeners such as FormHolder drop their pointer during the signal, and the
    // deletion waits for the event loop.
    unloading_ = true;
    hide();
    emit unloaded(this);
    deleteLater();
}

void Form::Form_Paint(QPainter&) {}

void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    Form_Paint(painter);
}

bool Form::isBareBackground(const QPoint& pos) const {
    // The rectangle test matters on release: the mouse stays grabbed during a press, so the
    // release may arrive from outside the window.
    return rect().contains(pos) && childAt(pos) == nullptr;
}

void Form::mousePressEvent(QMouseEvent* event) {
    pressedOnBackground_ =
        event->button() == Qt::LeftButton && isBareBackground(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both the press and the release on bare background; a drag that starts or ends
    // on a child gives none. The flag is cleared before Form_Click runs.
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                       isBareBackground(event->position().toPoint());
    pressedOnBackground_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click) {
        Form_Click();
    }
}

void Form::mouseDoubleClickEvent(QMouseEvent* event) {
    // Events a child passes on arrive here too: only the bare background counts.
    if (event->button() == Qt::LeftButton && isBareBackground(event->position().toPoint())) {
        Form_DblClick();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    switch (closeAction_) {
        case CloseAction::Custom:
            event->ignore();
            if (closeHandler_) {
                closeHandler_();
            }
            return;
        case CloseAction::Unload:
            // The event is refused because unload() does the hiding and the deletion itself.
            event->ignore();
            unload();
            return;
        case CloseAction::Hide:
            event->accept();
            return;
    }
}

}  // namespace controls
