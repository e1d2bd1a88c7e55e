#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace captiontest {

// Every visible label, button, option button, check box, frame, panel and grid heading of
// the window whose caption does not show whole in the control's own font: a label or panel
// wraps its caption at word boundaries within its width, the others keep it on one line. One
// line of text for each cut caption, naming the control and what it would need. A list box's
// items count as its caption: each must show whole within the list or its sideways extent; so
// do a grid's cells and a text box that holds a number.
QStringList cutCaptions(const QWidget& window);

}  // namespace captiontest
