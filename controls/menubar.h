#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

#include <map>
#include <memory>

class QMenu;

namespace controls {

// One item of a window's menu: a caption with an "&" accelerator, an enabled state, and the
// Click event. An item with a submenu opens it instead of clicking.
class MenuItem : public QObject {
    Q_OBJECT

  public:
    MenuItem(const QString& name, QAction* action, QMenu* submenu = nullptr);

    const QString& name() const { return name_; }
    QString caption() const { return action_->text(); }
    void setCaption(const QString& caption) { action_->setText(caption); }
    void setEnabled(bool enabled) { action_->setEnabled(enabled); }
    bool isEnabled() const { return action_->isEnabled(); }
    void setVisible(bool visible) { action_->setVisible(visible); }
    bool isVisible() const { return action_->isVisible(); }
    bool hasSubmenu() const { return submenu_ != nullptr; }

    QAction& action() { return *action_; }
    QMenu* submenu() const { return submenu_; }

    // What choosing the item does: a disabled item does nothing.
    void choose();

  signals:
    void Click();

  private:
    QString name_;
    QAction* action_;
    QMenu* submenu_;
};

// The menu bar of a window, its items addressed by their names. Items on the bar itself are
// chosen directly; an item made with addSubmenu holds the items added under its name.
class MenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit MenuBar(QWidget* parent = nullptr);
    ~MenuBar() override;

    MenuItem& addItem(const QString& name, const QString& caption);
    MenuItem& addSubmenu(const QString& name, const QString& caption);
    MenuItem& addItem(const QString& parentName, const QString& name, const QString& caption);

    bool contains(const QString& name) const { return items_.count(name) != 0; }
    // An unknown name is a program fault.
    MenuItem& item(const QString& name) const;
    MenuItem& operator[](const QString& name) const { return item(name); }

  private:
    MenuItem& remember(const QString& name, QAction* action, QMenu* submenu);

    std::map<QString, std::unique_ptr<MenuItem>> items_;
};

}  // namespace controls
