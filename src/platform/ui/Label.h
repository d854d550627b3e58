// Shows plain text; markup in it is never interpreted.
#pragma once

#include "platform/ui/TextBlock.h"

#include <QWidget>

class Label : public QWidget, public Captioned {
public:
    enum Style {
        Body,    ///< 16
        Strong,  ///< 16 bold: a row's first line
        Muted,   ///< 14 muted: a row's second line, hints
        Small,   ///< 14
        Caption, ///< 12 muted: above an input
        Title,   ///< 17 bold
        Display, ///< 30 bold
        Error,   ///< 14 in the error colour
    };

    explicit Label(const QString& text = {}, Style style = Body,
                   Overflow overflow = Overflow::Grow);

    QString text() const override { return _block.text; }
    bool isTextClipped() const override;
    QColor color() const { return _color; }

    // The setters return the label, so that it can be made inside a layout.
    Label* setText(const QString& text);
    Label* setTextStyle(Style style);
    Label* setColor(const QColor& color);
    /// `size` is for 160 dpi.
    Label* setFontSize(int size);
    Label* setBold(bool bold);
    Label* setOverflow(Overflow overflow);
    Label* setAlignment(Qt::Alignment alignment);
    Label* centred() { return setAlignment(Qt::AlignCenter); }
    /// A dark rim that keeps the text readable over an image.
    Label* setShadowed(bool shadowed);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Label* relayout();

    TextBlock _block;
    QColor _color;
    Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool _shadowed = false;
};
