// A push button with a caption, an icon or both, dressed by a skin. It asks the layout for at
// least a finger's size. Its object name and accessible name start as its caption.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Skin.h"
#include "platform/ui/TextBlock.h"

#include <QWidget>

#include <functional>

class Button : public QWidget, public Captioned {
public:
    enum IconPlacement { IconLeft, IconRight, IconAbove };

    explicit Button(const QString& caption = {}, Skin skin = Skins::button);
    Button(const QString& caption, const Icon& icon, Skin skin = Skins::button);

    Signal<> clicked;
    /// True when a finger lands on the button, false when it lifts or slides off.
    Signal<bool> downChanged;

    /// Runs `handler` at every click for as long as the button lives.
    Button* onClick(std::function<void()> handler);
    /// Acts as a tap does; nothing happens while the button is disabled.
    void click();

    QString text() const override { return _caption; }
    bool isTextClipped() const override;
    const Icon& icon() const { return _icon; }
    Skin skin() const { return _skin; }
    bool isDown() const { return _down; }
    bool isSelected() const { return _selected; }
    /// What the skin makes of the current state.
    Look look() const;

    // The setters return the button, so that it can be made inside a layout.
    Button* setText(const QString& caption);
    Button* setIcon(const Icon& icon);
    Button* setIconPlacement(IconPlacement placement);
    Button* setSkin(Skin skin);
    /// Shows the button as chosen or active, without reporting anything.
    Button* setSelected(bool selected);
    Button* setFillColor(const QColor& color);
    /// Overrides the skin's colour of caption and icon; an invalid colour gives it back.
    Button* setTextColor(const QColor& color);
    /// `size` is for 160 dpi.
    Button* setFontSize(int size);
    Button* setOverflow(Overflow overflow);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    /// The user's tap. It may destroy the button.
    virtual void activate();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Content;
    Content content() const;
    void setDown(bool down);
    Button* relayout();

    QString _caption;
    Icon _icon;
    Skin _skin;
    QColor _fill;
    QColor _textColor;
    int _fontSize;
    IconPlacement _placement = IconLeft;
    Overflow _overflow = Overflow::Grow;
    bool _pressed = false;
    bool _down = false;
    bool _selected = false;
};

/// A flat button that shows only an icon; `name` is its accessible name and object name.
class IconButton : public Button {
public:
    IconButton(const Icon& icon, const QString& name, Skin skin = Skins::flat);
};
