// The tiles of the main menus. Each is a button with a look of its own, which lights up while it
// is pressed.
#pragma once

#include "platform/ui/Button.h"

/// An icon and a caption, as one block in the middle of the tile.
class MenuItem : public Button {
public:
    MenuItem(const QString& label, const Icon& icon);

    bool isTextClipped() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Sizes are for 160 dpi.
    struct Metrics {
        int iconSize;
        int fontSize;
        bool sideBySide = false;
    };

    virtual Metrics metrics() const = 0;
    virtual void paintBackground(QPainter& painter) const = 0;
    virtual QColor captionColor() const;
    void paintGlow(QPainter& painter, const QRectF& box, qreal radius) const;
    QRect iconBox() const;
    void paintEvent(QPaintEvent* event) override;

    /// 0 is no limit.
    int _maxCaptionLines = 0;

private:
    TextBlock caption() const;
    QSize captionSize() const;
    QRect captionBox() const;
};

/// The base of the filled tiles of the generic menus.
class FilledMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    QColor backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter) const override;

private:
    QColor _backgroundColor{0x8C, 0x8C, 0x8C};
};

class MenuItemV : public FilledMenuItem {
public:
    using FilledMenuItem::FilledMenuItem;

    /// A faint line at the top.
    const QString& hint() const { return _hint; }
    void setHint(const QString& hint);
    void setLabelMaxDisplayedLines(int lines);

protected:
    Metrics metrics() const override;
    QColor captionColor() const override;
    void paintBackground(QPainter& painter) const override;

private:
    QString _hint;
};

class MenuItemH : public FilledMenuItem {
public:
    using FilledMenuItem::FilledMenuItem;

protected:
    Metrics metrics() const override;
};

/// The outlined tile of the branded tablet menus.
class MenuItem2 : public MenuItem {
public:
    using MenuItem::MenuItem;

protected:
    Metrics metrics() const override;
    void paintBackground(QPainter& painter) const override;
};

/// Their sign-out tile, which has no outline.
class MenuItem2S : public MenuItem2 {
public:
    using MenuItem2::MenuItem2;

protected:
    void paintBackground(QPainter& painter) const override;
};

/// Has no caption; the label only names it.
class MenuItem2Mini : public MenuItem2 {
public:
    MenuItem2Mini(const QString& label, const Icon& icon);

protected:
    Metrics metrics() const override;
};

class MenuItem2SMini : public MenuItem2S {
public:
    using MenuItem2S::MenuItem2S;

protected:
    Metrics metrics() const override;
};
