/*
 * Paints small square icons at run time from a table of colours and marks. Tile numbers and
 * program names both end in drawIcon(), a program's name being turned into its tile's number
 * first. Painting pixmaps needs a running QGuiApplication, so identifyProgram() has to come after
 * the application object is made.
 */
#include "common/programicons.h"

#include <QApplication>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace common {

namespace {

constexpr int kSize = 32;

struct IconLook {
    int tile;
    QRgb colour;
    const char* glyph;
};

// A ball with a short mark on a coloured ground, one look per tile.
constexpr IconLook kLooks[] = {
    {0, 0x1b8a2e, "7"},  {1, 0x2456b8, "K"},  {2, 0x2456b8, "KC"},  {3, 0x7a3db8, "↔"},
    {4, 0xc28a00, "▦"},  {5, 0x1b6f8a, "✓"},  {6, 0x2456b8, "×"},   {7, 0x8a5a1b, "∞"},
    {8, 0x3d7ab8, "4"},  {9, 0x3d7ab8, "5"},  {11, 0xa0208a, "S"},  {12, 0xc04000, "1-4"},
    {13, 0xc04000, "F"}, {14, 0xc04000, "T"}, {15, 0xc04000, "A"},  {16, 0x404040, "−"},
    {17, 0x505050, "E"}, {18, 0x1b8a2e, "?"}, {19, 0xc04000, "CS"}, {20, 0xa0208a, "CS"},
    {21, 0x00807f, "@"},
};

// Drawn on a 32 x 32 grid, scaled to the size asked for.
QPixmap drawIcon(QColor ground, const QString& glyph, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on every coordinate is in grid units; a 16 pixel icon is scaled by 0.5, a 128
    // pixel one by 4.
    p.scale(static_cast<double>(size) / kSize, static_cast<double>(size) / kSize);
    QLinearGradient gradient(0, 0, 0, kSize);
    gradient.setColorAt(0, ground.lighter(140));
    gradient.setColorAt(1, ground.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 5, 5);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QRectF(5, 5, kSize - 10, kSize - 10));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Longer marks get smaller type to stay on the ball: "7" 13, "KC" 10, "1-4" 8, in grid units.
    font.setPixelSize(glyph.size() > 2 ? 8 : (glyph.size() > 1 ? 10 : 13));
    p.setFont(font);
    p.setPen(ground.darker(130));
    p.drawText(QRectF(5, 5, kSize - 10, kSize - 10), Qt::AlignCenter, glyph);
    return pixmap;
}

}  // namespace

QPixmap tileIcon(int tile, int size) {
    for (const IconLook& look : kLooks) {
        if (look.tile == tile) {
            // fromRgb() ignores the alpha byte, which is 0 throughout the table, and gives an
            // opaque colour.
            return drawIcon(QColor::fromRgb(look.colour), QString::fromUtf8(look.glyph), size);
        }
    }
    // A number without a look, such as 10, gives a plain grey tile.
    return drawIcon(Qt::gray, QString(), size);
}

QPixmap programPicture(const QString& program, int size) {
    // The programs' own tiles on Zendra's window.
    const struct {
        const char* program;
        int tile;
    } kPrograms[] = {{"orbex", 0}, {"druvan", 5}, {"tomvik", 16}};
    // Tested apart from the table because this picture has no tile number. Names are compared with
    // case.
    if (program == u"zendra") {
        return drawIcon(QColor(0x2456b8), QStringLiteral("Z"), size);
    }
    for (const auto& p : kPrograms) {
        if (program == QLatin1String(p.program)) {
            return tileIcon(p.tile, size);
        }
    }
    return drawIcon(Qt::gray, QString(), size);
}

QIcon programIcon(const QString& program) {
    QIcon icon;
    // Each size is painted afresh, so the edges stay sharp instead of being scaled from one
    // picture.
    for (const int size : {16, 32, 48, 128}) {
        icon.addPixmap(programPicture(program, size));
    }
    return icon;
}

void identifyProgram(const QString& program) {
    QApplication::setWindowIcon(programIcon(program));
    QGuiApplication::setDesktopFileName(QStringLiteral("lottosuite-") + program);
}

}  // namespace common
