// A one-line text field dressed by a skin. Its object name and accessible name start as its prompt.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Skin.h"

#include <QLineEdit>

#include <functional>

class TextInput : public QLineEdit {
public:
    explicit TextInput(const QString& prompt = {}, Skin skin = Skins::textInput);

    /// The user's edits only, never `setText`.
    Signal<QString> changed;
    Signal<> entered;
    Signal<bool> focusChanged;

    // These run `handler` for as long as the input lives.
    TextInput* onChange(std::function<void(const QString&)> handler);
    TextInput* onEnter(std::function<void()> handler);

    QString prompt() const { return placeholderText(); }
    bool isInvalid() const { return _invalid; }
    Look look() const;

    TextInput* setPrompt(const QString& prompt);
    TextInput* setPassword(bool password = true);
    TextInput* setSkin(Skin skin);
    TextInput* setFillColor(const QColor& color);
    /// Frames the field in the error colour.
    TextInput* setInvalid(bool invalid);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Skin _skin;
    QColor _fill;
    bool _invalid = false;
};

/// Gives one of Qt's editors the theme's font and colours and no background of its own.
void dressEditor(QWidget& editor, const Look& look);
