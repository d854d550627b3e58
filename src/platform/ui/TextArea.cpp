#include "platform/ui/TextArea.h"

#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QScopedValueRollback>

TextArea::TextArea(const QString& prompt, int lines) : _lines(lines)
{
    const Look look = Skins::textInput({});
    dressEditor(*this, look);
    setFrameShape(NoFrame);
    document()->setDocumentMargin(0);
    setViewportMargins(look.padding.left(), dp(12), look.padding.right(), dp(12));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setTabChangesFocus(true);
    setPlaceholderText(prompt);
    setObjectName(prompt);
    setAccessibleName(prompt);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!_settingText)
            changed(text());
    });
}

TextArea* TextArea::onChange(std::function<void(const QString&)> handler)
{
    changed.connect(this, std::move(handler));
    return this;
}

void TextArea::setText(const QString& text)
{
    const QScopedValueRollback guard(_settingText, true);
    setPlainText(text);
}

void TextArea::setInvalid(bool invalid)
{
    _invalid = invalid;
    QWidget::update();
}

QSize TextArea::sizeHint() const
{
    return QSize(dp(200), _lines * fontMetrics().lineSpacing()).grownBy(viewportMargins());
}

QSize TextArea::minimumSizeHint() const
{
    return QSize(dp(Theme::TOUCH_TARGET), fontMetrics().lineSpacing()).grownBy(viewportMargins());
}

bool TextArea::event(QEvent* event)
{
    // `paintEvent` paints the viewport; the frame around it is painted here.
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    Look look = Skins::textInput({.enabled = isEnabled(), .focused = hasFocus()});
    if (_invalid)
        look.outline = Theme::ERROR;
    QPainter painter(this);
    look.paintBackground(painter, rect());
    return true;
}

void TextArea::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    QWidget::update();
    focusChanged(true);
}

void TextArea::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    QWidget::update();
    focusChanged(false);
}
