#pragma once

class QWidget;

namespace common {

// Centres a window on its screen; the windows call it when they are loaded.
void kozepre(QWidget& window);

}  // namespace common
