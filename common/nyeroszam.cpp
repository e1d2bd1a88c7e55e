#include "common/nyeroszam.h"

#include "controls/twips.h"
#include "platform/core/desktop.h"

#include <QFontMetrics>
#include <QStyle>

namespace common {

namespace {

constexpr int kDesignLeft = 3180;
constexpr int kDesignTop = 660;
constexpr int kDesignHeight = 1695;
// The controls end at 1590 twips; the client area holds them whole on any window frame.
constexpr int kClientHeight = 1650;
constexpr int kMargin = 135;

// A smaller size of the window's font for the list when a whole draw line would not fit beside
// its scroll bar in the window's font: the seventh number must stay readable.
void fitDrawLines(controls::ListBox& list) {
    const QString sample = QStringLiteral("0000 00 00 00 00 00 00 00  ");
    const int room = list.width() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    QFont font = list.font();
    while (font.pointSizeF() > 5.0 && QFontMetrics(font).horizontalAdvance(sample) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    list.setFont(font);
}

}  // namespace

nyeroszam::nyeroszam() : nyeroszam(Options{}) {}

nyeroszam::nyeroszam(const Options& options, QWidget* parent) : Form(parent) {
    setCaption(options.caption);
    setBackColor(controls::bgr(0x00C0C0C0));
    setNoCloseBox(true);
    if (options.topmost) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    setSizeTwips(options.widthTwips, kDesignHeight);
    if (scaleHeightTwips() < kClientHeight) {
        resize(width(), controls::twips(kClientHeight));
    }
    setPositionTwips(kDesignLeft, kDesignTop);

    const int inner = options.widthTwips - kMargin;
    placeChild(List5, 60, 120, inner, 1035);
    List5.setToolTip(QStringLiteral("Az eddig húzott kenószámok"));
    fitDrawLines(List5);
    placeChild(Text1, 60, 1275, inner, 315);

    connect(&List5, &controls::ListBox::DblClick, this, &nyeroszam::List5_DblClick);
    connect(&Text1, &controls::TextBox::DblClick, this, &nyeroszam::Text1_DblClick);
    connect(&Text1, &QLineEdit::textEdited, this, [this] { textChanged_ = true; });

    growToShowChildren();
}

void nyeroszam::List5_DblClick() {
    hide();
}

void nyeroszam::Text1_DblClick() {
    Text1.clear();
    textChanged_ = true;
}

void nyeroszam::showModal(platform::Desktop& desktop) {
    if (isVisible()) {
        hide();
    }
    desktop.showModal(*this);
}

}  // namespace common
