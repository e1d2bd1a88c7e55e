/*
 * Builds the information window and paints its picture in code, so no image file is needed. The
 * constructor places the picture, the button and five captions, all measured in twips. Clicking
 * the button, Enter and Escape all end in Command1_Click, which unloads the window.
 */
#include "statistics/main/info.h"

#include "common/kozepre.h"
#include "controls/twips.h"

#include <QPainter>
#include <QPixmap>

namespace orbex {

namespace {

// Seven drawn balls over a ticket's grid of numbers.
QPixmap drawPicture(int width, int height) {
    QPixmap picture(width, height);
    // A new pixmap has undefined contents, so it is filled before anything is drawn. The grey
    // equals the window's background, which lets the picture blend in.
    picture.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Five columns take five sixths of the width; the last sixth is split into a half-cell margin
    // on either side.
    const int cell = width / 6;
    const int gridTop = height / 2;
    QFont small = painter.font();
    small.setPixelSize(qMax(6, cell / 3));
    painter.setFont(small);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    for (int n = 1; n <= 35; ++n) {
        // Five numbers to a row: 1 gives row 0 and column 0, 35 gives row 6 and column 4. The
        // seven rows use seven eighths of the lower half.
        const int row = (n - 1) / 5;
        const int col = (n - 1) % 5;
        const QRect box(cell / 2 + col * cell, gridTop + row * (height - gridTop) / 8, cell,
                        (height - gridTop) / 8);
        painter.drawText(box, Qt::AlignCenter, QString::number(n));
    }

    const int drawn[] = {3, 7, 12, 18, 22, 30, 35};
    const QColor colours[] = {QColor(0xC0, 0, 0), QColor(0, 0x80, 0), QColor(0, 0, 0xC0),
                              QColor(0xC0, 0x80, 0)};
    QFont bold = painter.font();
    bold.setBold(true);
    bold.setPixelSize(qMax(6, cell / 2));
    painter.setFont(bold);
    const int radius = width / 9;
    for (int i = 0; i < 7; ++i) {
        // Spreads four centres evenly, from radius + 4 for i = 0 to width - radius - 4 for i = 3,
        // so the outer balls keep 4 pixels from the edges.
        const int x = radius + 4 + (i % 4) * (width - 2 * radius - 8) / 3;
        // Balls 0 to 3 form the first row and 4 to 6 the second, 2 * radius - 2 pixels lower, so
        // the rows overlap by two pixels.
        const int y = radius + 4 + (i / 4) * (radius * 2 + 2) - (i / 4) * 4;
        const QRect ball(x - radius, y - radius, 2 * radius, 2 * radius);
        painter.setPen(Qt::black);
        // There are four colours for seven balls, so from the fifth ball on they repeat.
        painter.setBrush(colours[i % 4]);
        painter.drawEllipse(ball);
        painter.setPen(Qt::white);
        painter.drawText(ball, Qt::AlignCenter, QString::number(drawn[i]));
    }
    return picture;
}

}  // namespace

INFO::INFO() {
    setCaption(QStringLiteral("INFORMÁCIÓ"));
    setBackColor(controls::bgr(0x00E0E0E0));
    setSizeTwips(3795, 4725);
    setCloseAction(CloseAction::Unload);
    common::kozepre(*this);

    placeChild(Image1, 45, 345, 1680, 2010);
    // Painted at the pixel size that the control's twips come to, so it needs no scaling.
    Image1.setPicture(drawPicture(controls::twips(1680), controls::twips(2010)));

    placeChild(Command1, 2400, 2160, 855, 375);
    Command1.setText(QStringLiteral("OK"));
    connect(&Command1, &QPushButton::clicked, this, &INFO::Command1_Click);
    // "OK" is the window's only button: Enter and Escape close it too.
    setDefaultAction([this] { Command1_Click(); });
    setCancelAction([this] { Command1_Click(); });

    const struct {
        controls::Label* label;
        int left, top, width, height;
        const char* text;
    } notice[] = {
        {&Label1, 1845, 345, 1815, 255, "ORBEX"},
        {&Label2, 1845, 705, 1815, 735, "Statisztikák a 7-s LOTTÓ húzásaiból"},
        {&Label3, 1845, 1500, 1815, 555, "gépi és kézi húzás"},
        {&Label4, 45, 2520, 3615, 975,
         "A program a húzások archívumából számol. Az eredmények tájékoztató jellegűek, "
         "nyereményt nem ígérnek."},
        {&Label5, 45, 3600, 3615, 255, "Kesmar-Soft/2010"},
    };
    for (const auto& n : notice) {
        placeChild(*n.label, n.left, n.top, n.width, n.height);
        // The table holds UTF-8 bytes; fromUtf8 keeps the accented letters whole.
        n.label->setCaption(QString::fromUtf8(n.text));
        n.label->setWordWrap(true);
        n.label->setCaptionAlignment(controls::Label::Alignment::Centre);
    }
    Label5.setForeColor(controls::bgr(0x00FF0000));
}

void INFO::Command1_Click() {
    unload();
}

}  // namespace orbex
