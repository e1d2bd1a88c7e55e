#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace controls {

// The base of every window: placement in twips, Windows colours and font, centring,
// what closing does, the bare-background click and double-click, and a painting hook.
class Form : public QWidget {
    Q_OBJECT

  public:
    // What the window manager's close does. Hide keeps the instance and its contents; Unload
    // destroys it (the owner forgets it on unloaded() and builds a fresh one next time); Custom
    // runs the window's own handler and leaves the window as that handler leaves it.
    enum class CloseAction { Hide, Unload, Custom };

    explicit Form(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }

    // The outer size (frame and caption bar included), as Windows measures a window.
    void setSizeTwips(int width, int height);
    void setPositionTwips(int left, int top);
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    // The client area, where the controls stand.
    int scaleWidthTwips() const;
    int scaleHeightTwips() const;

    // A child of this window at left, top, width x height twips (absolute, no layouts).
    void placeChild(QWidget& child, int left, int top, int width, int height);
    // The outer sizes of the design leave room for its own caption bar and frame; with ours a
    // window's lowest or rightmost controls may end outside the client area. Call after placing
    // the controls: the window grows just enough to show every visible control whole, with a
    // small margin past the one that sticks out.
    void growToShowChildren();

    // A menu bar across the top of the window. The places of the controls then count from
    // below it, as in a Windows client area; set it before placing the controls.
    void setMenuBar(QWidget* bar);
    QWidget* menuBar() const { return menuBar_; }

    void setBackColor(const QColor& color);
    QColor backColor() const;

    // Pen width in pixels for drawing on the window's surface (DrawWidth on Windows).
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }

    // Centres the window on its screen.
    void centre();

    // Shows the window modeless; when it is already shown, brings it to the front.
    void showModeless();

    // No close box and no system menu; the window manager's close then hides the window
    // unless a custom handler is set.
    void setNoCloseBox(bool noCloseBox);
    bool hasCloseBox() const { return !noCloseBox_; }

    void setCloseAction(CloseAction action) { closeAction_ = action; }
    CloseAction closeAction() const { return closeAction_; }
    // The window manager's close runs this instead of closing (the main windows' "VÉGE").
    void setCloseHandler(std::function<void()> handler);

    // Enter and Escape act as the window's default and cancel buttons, as on Windows: Escape
    // runs the cancel action wherever the focus is; Enter clicks the button that has the focus,
    // and runs the default action elsewhere. A window without them leaves both keys to its
    // controls.
    void setDefaultAction(std::function<void()> action);
    void setCancelAction(std::function<void()> action);

    // Hides and destroys the window (deferred, so a handler of the window may call it).
    // unloaded() is emitted first, while the instance is still whole.
    void unload();
    bool isUnloading() const { return unloading_; }

    // Event handlers the windows override. Click and double-click fire only on the bare
    // background, never through a child control.
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}

  signals:
    void unloaded(controls::Form* form);

  protected:
    // Draws on the window's surface each time it is painted, over the background.
    virtual void Form_Paint(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool isBareBackground(const QPoint& pos) const;
    QSize frameExtraPixels() const;

    int menuBarHeight() const;

    QWidget* menuBar_ = nullptr;
    int drawWidth_ = 1;
    bool noCloseBox_ = false;
    bool pressedOnBackground_ = false;
    bool unloading_ = false;
    CloseAction closeAction_ = CloseAction::Hide;
    std::function<void()> closeHandler_;
    std::function<void()> defaultAction_;
    std::function<void()> cancelAction_;
};

}  // namespace controls
