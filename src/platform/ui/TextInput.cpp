#include "platform/ui/TextInput.h"

#include "platform/ui/Theme.h"

#include <QKeyEvent>
#include <QPainter>

void dressEditor(QWidget& editor, const Look& look)
{
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, look.label);
    palette.setColor(QPalette::Disabled, QPalette::Text, Theme::MUTED);
    palette.setColor(QPalette::PlaceholderText, Theme::MUTED);
    palette.setColor(QPalette::Highlight, Theme::accent());
    palette.setColor(QPalette::HighlightedText, Theme::ON_ACCENT);
    editor.setPalette(palette);
    editor.setFont(Theme::font(Theme::TYPE_BODY));
    // Qt's context menu would be a window of its own, outside the stage.
    editor.setContextMenuPolicy(Qt::NoContextMenu);
}

TextInput::TextInput(const QString& prompt, Skin skin) : _skin(skin)
{
    setFrame(false);
    setSkin(skin);
    setPrompt(prompt);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { changed(text); });
}

TextInput* TextInput::onChange(std::function<void(const QString&)> handler)
{
    changed.connect(this, std::move(handler));
    return this;
}

TextInput* TextInput::onEnter(std::function<void()> handler)
{
    entered.connect(this, std::move(handler));
    return this;
}

Look TextInput::look() const
{
    Look result = _skin({.enabled = isEnabled(), .focused = hasFocus(), .fill = _fill});
    if (_invalid) {
        result.outline = Theme::ERROR;
        result.outlineWidth = std::max(result.outlineWidth, dp(1));
    }
    return result;
}

TextInput* TextInput::setPrompt(const QString& prompt)
{
    setPlaceholderText(prompt);
    if (objectName().isEmpty())
        setObjectName(prompt);
    if (accessibleName().isEmpty())
        setAccessibleName(prompt);
    return this;
}

TextInput* TextInput::setPassword(bool password)
{
    setEchoMode(password ? Password : Normal);
    return this;
}

TextInput* TextInput::setSkin(Skin skin)
{
    _skin = skin;
    const Look current = look();
    dressEditor(*this, current);
    setTextMargins(current.padding);
    return this;
}

TextInput* TextInput::setFillColor(const QColor& color)
{
    _fill = color;
    update();
    return this;
}

TextInput* TextInput::setInvalid(bool invalid)
{
    _invalid = invalid;
    update();
    return this;
}

QSize TextInput::sizeHint() const
{
    return look().defaultSize.expandedTo(minimumSizeHint());
}

QSize TextInput::minimumSizeHint() const
{
    return {2 * dp(Theme::TOUCH_TARGET), dp(Theme::TOUCH_TARGET)};
}

void TextInput::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        look().paintBackground(painter, rect());
    }
    QLineEdit::paintEvent(event);
}

void TextInput::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        entered();
    else
        QLineEdit::keyPressEvent(event);
}

void TextInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    focusChanged(true);
}

void TextInput::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    focusChanged(false);
}
