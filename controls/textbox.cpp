/*
 * Turns the events of a line edit into signals. A key is offered to the KeyPress handlers before
 * the base class sees it, while LostFocus and DblClick follow the base class's own handling.
 */
#include "controls/textbox.h"

#include "controls/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

void TextBox::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty()) {
        bool refuse = false;
        // refuse is read right after the emit, so a handler must be connected directly, not
        // queued.
        emit KeyPress(typed.at(0), refuse);
        if (refuse) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a popup is no move to another control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit LostFocus();
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    event->accept();
    emit DblClick();
}

}  // namespace controls
