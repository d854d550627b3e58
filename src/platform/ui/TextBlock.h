// Plain text that is measured and painted the same way by every control that shows some.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

/// What a text does when its box is narrower than its longest line.
enum class Overflow {
    Grow,  ///< asks the layout for its whole width
    Wrap,  ///< breaks into more lines
    Elide, ///< ends in an ellipsis
};

/// A control that shows a text.
class Captioned {
public:
    virtual ~Captioned() = default;
    virtual QString text() const = 0;
    /// True when the box cuts the text off. An ellipsis that was asked for does not count.
    virtual bool isTextClipped() const = 0;
};

struct TextBlock {
    QString text;
    QFont font;
    Overflow overflow = Overflow::Grow;

    /// `size` is for 160 dpi.
    static QFont fontOf(int size, bool bold);

    /// The size with no line broken or shortened.
    QSize naturalSize() const;
    QSize minimumSize() const;
    /// The size that the text takes in a box of this width.
    QSize sizeFor(int width) const;
    bool isClippedBy(const QSize& box) const;
    void paint(QPainter& painter, const QRect& box, Qt::Alignment alignment) const;

private:
    QStringList linesFor(int width) const;
};
