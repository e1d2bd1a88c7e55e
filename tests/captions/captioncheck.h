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

// Every visible text of the window (captions of labels, buttons, option buttons, check boxes,
// frames and panels, list items, grid cells and text box contents) whose colour reaches less
// than a 3:1 contrast with the face it is drawn on, the face being the colour that covers most
// of the control in the window's picture. One line for each, naming the control and the two
// colours. The window must be shown.
QStringList unreadableTexts(const QWidget& window);

}  // namespace captiontest
