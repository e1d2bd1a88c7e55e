/*
 * Builds a window's menu bar and keeps a map from names to items beside Qt's own actions. The
 * adding methods make the QAction or QMenu first and pass it to remember, which wraps it in a
 * MenuItem owned by the map. An action triggered by the user becomes that item's Click, and choose
 * emits the same signal from code.
 */
#include "controls/menubar.h"

#include <QFont>
#include <QMenu>

#include <stdexcept>

namespace controls {

MenuItem::MenuItem(const QString& name, QAction* action, QMenu* submenu)
    : name_(name), action_(action), submenu_(submenu) {
    // A submenu's action only opens its menu, so it is not connected and gives no Click.
    if (submenu_ == nullptr) {
        connect(action_, &QAction::triggered, this, [this] { emit Click(); });
    }
}

void MenuItem::choose() {
    if (!action_->isEnabled() || submenu_ != nullptr) {
        return;
    }
    emit Click();
}

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    // The window's own bar, never the desktop's global one.
    setNativeMenuBar(false);
    // The 8-point sans-serif of the windows, in the normal weight of a menu, so that a long menu
    // stays on the bar of a small window.
    QFont normal(QStringLiteral("Sans Serif"), 8);
    normal.setStyleHint(QFont::SansSerif);
    normal.setBold(false);
    setFont(normal);
}

MenuBar::~MenuBar() = default;

// The map holds the item by pointer, so the returned reference stays valid as further items are
// added. A name must be unique across the whole bar, submenus included.
MenuItem& MenuBar::remember(const QString& name, QAction* action, QMenu* submenu) {
    if (contains(name)) {
        throw std::logic_error("menu item named twice: " + name.toStdString());
    }
    auto item = std::make_unique<MenuItem>(name, action, submenu);
    MenuItem& ref = *item;
    items_[name] = std::move(item);
    return ref;
}

MenuItem& MenuBar::addItem(const QString& name, const QString& caption) {
    return remember(name, addAction(caption), nullptr);
}

MenuItem& MenuBar::addSubmenu(const QString& name, const QString& caption) {
    QMenu* menu = addMenu(caption);
    return remember(name, menu->menuAction(), menu);
}

// The parent must already exist and come from addSubmenu; an unknown name throws out_of_range, a
// plain item logic_error.
MenuItem& MenuBar::addItem(const QString& parentName, const QString& name, const QString& caption) {
    MenuItem& parent = item(parentName);
    if (parent.submenu() == nullptr) {
        throw std::logic_error("menu item has no submenu: " + parentName.toStdString());
    }
    return remember(name, parent.submenu()->addAction(caption), nullptr);
}

MenuItem& MenuBar::item(const QString& name) const {
    const auto it = items_.find(name);
    if (it == items_.end()) {
        throw std::out_of_range("no menu item " + name.toStdString());
    }
    return *it->second;
}

}  // namespace controls
