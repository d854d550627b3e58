/*
 * Measures, paints and drives a push button. Size queries and painting both ask the skin for a
 * look in the current state and bundle it with icon and caption in a Content, so the hints and the
 * painted layout come from the same arithmetic. Mouse events go through setDown, which repaints
 * and reports changes; a tap or a key ends in click and then activate. Handlers may destroy the
 * button, so signals come last or the button is checked after them.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>

/// Icon and caption as the current look arranges them.
struct Button::Content {
    Look look;
    Icon icon;
    TextBlock caption;
    IconPlacement placement;

    int gap() const { return icon && !caption.text.isEmpty() ? look.gap : 0; }

    /// The size of icon and caption together, for a caption of the given size.
    QSize around(const QSize& captionSize) const
    {
        const QSize text = caption.text.isEmpty() ? QSize(0, 0) : captionSize;
        const QSize picture = icon.size();
        if (placement == IconAbove)
            return {std::max(text.width(), picture.width()),
                    picture.height() + gap() + text.height()};
        return {picture.width() + gap() + text.width(), std::max(text.height(), picture.height())};
    }

    /// An empty field keeps its icon at the trailing edge, where it stands beside a value.
    bool isLoneIcon() const
    {
        return caption.text.isEmpty() && !(look.leftAligned && placement == IconRight);
    }

    /// A lone icon is centred and needs no padding to keep clear of the edge.
    QMargins padding() const { return isLoneIcon() ? QMargins() : look.padding; }

    QSize buttonSize(const QSize& captionSize) const
    {
        const int finger = dp(Theme::TOUCH_TARGET);
        return around(captionSize).grownBy(padding()).expandedTo({finger, finger});
    }

    /// The room that is left for the caption in a button of this size. A button that was made
    /// lower than it asked for gives up its padding first.
    QSize captionRoom(const QSize& button) const
    {
        // For a button 200 wide with 12 of padding on either side, an icon of 24 beside the
        // caption and a gap of 8, the caption gets 200 - 24 - 24 - 8 = 144.
        const int width = button.shrunkBy(padding()).width();
        if (placement == IconAbove)
            return {width, button.height() - icon.size().height() - gap()};
        return {width - icon.size().width() - gap(), button.height()};
    }

    void paint(QPainter& painter, const QRect& button, const QColor& ink) const
    {
        const QSize room = captionRoom(button.size());
        // Only the width is bounded. A caption wider than its room would otherwise widen the block
        // and push the icon outwards.
        const QSize text = caption.sizeFor(room.width()).boundedTo({room.width(), QWIDGETSIZE_MAX});
        const auto within = [](Qt::Alignment where, const QSize& size, const QRect& box) {
            return QStyle::alignedRect(Qt::LeftToRight, where, size, box);
        };
        // When spread, icon and caption use the whole inner width, so an icon on the right stands
        // at the far edge. Otherwise they are centred together as one block.
        const bool spread = look.leftAligned && !isLoneIcon() && placement != IconAbove;
        const QRect inner = button.marginsRemoved(padding());
        const QRect both = spread ? inner : within(Qt::AlignCenter, around(text), inner);

        QRect iconBox = within(Qt::AlignLeft | Qt::AlignVCenter, icon.size(), both);
        QRect textBox = both.adjusted(icon.size().width() + gap(), 0, 0, 0);
        if (placement == IconRight) {
            iconBox.moveRight(both.right());
            textBox.moveLeft(both.left());
        } else if (placement == IconAbove) {
            iconBox = within(Qt::AlignHCenter | Qt::AlignTop, icon.size(), both);
            textBox = both.adjusted(0, icon.size().height() + gap(), 0, 0);
        }
        icon.paint(painter, iconBox, ink);
        look.symbol.paint(painter, iconBox, ink);

        // Breaking the lines again at their own width could move a word.
        const int spare = room.width() - textBox.width();
        // Widens the text box around its middle to the width the text was measured for: with a
        // room of 144 and a text of 60, spare is 84 and each side gets 42. An odd spare puts the
        // extra pixel on the right. A spread box has the room's width already.
        if (!spread)
            textBox.adjust(-spare / 2, 0, spare - spare / 2, 0);
        const Qt::Alignment alignment = spread ? Qt::AlignLeft : Qt::AlignHCenter;
        if (look.labelShadow.isValid()) {
            painter.setPen(look.labelShadow);
            caption.paint(painter, textBox.translated(0, 1), alignment);
        }
        painter.setPen(ink);
        caption.paint(painter, textBox, alignment);
    }
};

Button::Button(const QString& caption, Skin skin) : Button(caption, Icon(), skin) {}

Button::Button(const QString& caption, const Icon& icon, Skin skin)
    : _caption(caption), _icon(icon), _skin(skin), _fontSize(Theme::TYPE_BODY)
{
    // The skin may supply the caption, so the names are taken from content() and not from the
    // argument. The members it reads must be initialised by now.
    const QString name = content().caption.text;
    setObjectName(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Button* Button::onClick(std::function<void()> handler)
{
    clicked.connect(this, std::move(handler));
    return this;
}

void Button::click()
{
    if (isEnabled())
        activate();
}

bool Button::isTextClipped() const
{
    const Content parts = content();
    return parts.caption.isClippedBy(parts.captionRoom(size()));
}

Look Button::look() const
{
    return _skin({_down, _selected, isEnabled(), hasFocus(), _fill});
}

Button* Button::setText(const QString& caption)
{
    // The accessible name follows the caption only while the two are equal, so a name set
    // separately stays. The test needs the old caption, which is why _caption is assigned
    // afterwards.
    if (accessibleName() == _caption && !caption.isEmpty())
        setAccessibleName(caption);
    if (objectName().isEmpty())
        setObjectName(caption);
    _caption = caption;
    return relayout();
}

Button* Button::setIcon(const Icon& icon)
{
    _icon = icon;
    return relayout();
}

Button* Button::setIconPlacement(IconPlacement placement)
{
    _placement = placement;
    return relayout();
}

Button* Button::setSkin(Skin skin)
{
    _skin = skin;
    return relayout();
}

Button* Button::setSelected(bool selected)
{
    _selected = selected;
    // This only repaints, so a skin should give a selected button the same measures; the layout is
    // not told to ask again.
    update();
    return this;
}

Button* Button::setFillColor(const QColor& color)
{
    _fill = color;
    update();
    return this;
}

Button* Button::setTextColor(const QColor& color)
{
    _textColor = color;
    update();
    return this;
}

Button* Button::setFontSize(int size)
{
    _fontSize = size;
    return relayout();
}

Button* Button::setOverflow(Overflow overflow)
{
    _overflow = overflow;
    const bool wraps = overflow == Overflow::Wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wraps);
    if (wraps)
        policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    return relayout();
}

QSize Button::sizeHint() const
{
    const Content parts = content();
    // The skin's default size counts here but not in minimumSizeHint, so a tight layout may make
    // the button narrower than that.
    return parts.buttonSize(parts.caption.naturalSize()).expandedTo(parts.look.defaultSize);
}

QSize Button::minimumSizeHint() const
{
    const Content parts = content();
    return parts.buttonSize(parts.caption.minimumSize());
}

int Button::heightForWidth(int width) const
{
    const Content parts = content();
    // captionRoom derives its width from the button's width alone, so the height of 0 does not
    // matter.
    const QSize caption = parts.caption.sizeFor(parts.captionRoom({width, 0}).width());
    return parts.buttonSize(caption).expandedTo(parts.look.defaultSize).height();
}

void Button::activate()
{
    clicked();
}

bool Button::event(QEvent* event)
{
    // A button that is hidden or disabled during a press may get no release. Ending the press here
    // keeps it from staying down.
    const bool endsPress = event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange;
    if (!endsPress)
        return QWidget::event(event);
    QWidget::event(event);
    _pressed = false;
    setDown(false);
    return true;
}

void Button::paintEvent(QPaintEvent*)
{
    const Content parts = content();
    QPainter painter(this);
    parts.look.paintBackground(painter, rect());
    parts.paint(painter, rect(), _textColor.isValid() ? _textColor : parts.look.label);
}

void Button::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    _pressed = true;
    setDown(true);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    setDown(_pressed && rect().contains(event->pos()));
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    // The press is cleared before a handler runs. A downChanged handler may destroy the button,
    // which the QPointer reveals, and click() comes last because it may do the same.
    const bool tapped = std::exchange(_pressed, false) && rect().contains(event->pos());
    const QPointer<QWidget> alive(this);
    setDown(false);
    if (alive && tapped)
        click();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
        click();
    else
        event->ignore();
}

Button::Content Button::content() const
{
    Look current = look();
    // Caption and icon are copied out of the look before it is moved into the result. The button's
    // own ones win over the skin's.
    const TextBlock caption{_caption.isEmpty() ? current.caption : _caption,
                            TextBlock::fontOf(_fontSize, current.bold), _overflow};
    const Icon icon = _icon ? _icon : current.icon;
    return {std::move(current), icon, caption, _placement};
}

void Button::setDown(bool down)
{
    // Repeating a state reports nothing, so callers need not check first. The signal stays the
    // last step, as its handler may destroy the button.
    if (std::exchange(_down, down) == down)
        return;
    update();
    downChanged(down);
}

Button* Button::relayout()
{
    updateGeometry();
    update();
    return this;
}

IconButton::IconButton(const Icon& icon, const QString& name, Skin skin) : Button({}, icon, skin)
{
    // The base constructor took both names from the caption, which is not given here, so they are
    // set again.
    setObjectName(name);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
