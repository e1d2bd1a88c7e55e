#include "controls/label.h"

#include "controls/twips.h"

#include <QMouseEvent>

namespace controls {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCaptionAlignment(Alignment::Left);
}

Label::Label(const QString& caption, QWidget* parent) : Label(parent) {
    setCaption(caption);
}

void Label::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor Label::foreColor() const {
    return controls::foreColor(*this);
}

void Label::setBackColor(const QColor& color) {
    controls::setBackColor(*this, color);
}

void Label::setCaptionAlignment(Alignment alignment) {
    alignment_ = alignment;
    switch (alignment) {
        case Alignment::Left:
            setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        case Alignment::Right:
            setAlignment(Qt::AlignRight | Qt::AlignTop);
            break;
        case Alignment::Centre:
            setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            break;
    }
}

void Label::setBorder(bool border) {
    setFrameShape(border ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
}

void Label::setUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.release(*this, event)) {
        emit Click();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (ClickTracker::doubleClick(event)) {
        emit DblClick();
    }
}

}  // namespace controls
