#include "controls/button3d.h"

#include "controls/contrast.h"
#include "controls/fitfont.h"
#include "controls/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls {

Button3D::Button3D(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

Button3D::Button3D(const QString& caption, QWidget* parent) : Button3D(parent) {
    setCaption(caption);
}

void Button3D::setForeColor(const QColor& color) {
    controls::setForeColor(*this, color);
}

QColor Button3D::foreColor() const {
    // Names the active group, so a disabled button does not report its greyed colour.
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void Button3D::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QColor Button3D::faceColor() const {
    // A button that cannot be used keeps the faint look Windows gives it.
    if (!isEnabled()) {
        return palette().color(QPalette::Disabled, QPalette::Button);
    }
    return readableFace(palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
}

QFont Button3D::captionFont() const {
    QFont fitted = font();
    const QString shown = text().trimmed();
    if (shown.isEmpty()) {
        return fitted;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return fittedFont(fitted, [&](const QFont& f) {
        return QFontMetricsF(f).boundingRect(QRectF(), Qt::TextShowMnemonic, shown).width() <= room;
    });
}

void Button3D::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor face = faceColor();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        option.palette.setColor(group, QPalette::Button, face);
    }
    // The bevel, then the face in the one colour the caption was chosen to read on: the style
    // shades a face lighter or darker than it is given. A flat button is all face.
    if (!isFlat()) {
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
    }
    if (!isDown()) {
        constexpr int kBevel = 2;
        painter.fillRect(isFlat() ? rect() : rect().adjusted(kBevel, kBevel, -kBevel, -kBevel),
                         face);
    }
    if (picture_.isNull()) {
        const QFont caption = captionFont();
        painter.setFont(caption);
        option.fontMetrics = QFontMetrics(caption);
        // Blanks around a caption only centre it; without them it fits where it can.
        option.text = text().trimmed();
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        return;
    }
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) {
        topLeft += QPoint(1, 1);
    }
    painter.drawPixmap(topLeft, picture_);
}

}  // namespace controls
