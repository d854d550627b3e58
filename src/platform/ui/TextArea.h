// A plain-text field of several lines, in the look of a text input.
#pragma once

#include "platform/base/Signal.h"

#include <QPlainTextEdit>

#include <functional>

class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(const QString& prompt = {}, int lines = 4);

    /// The user's edits only, never `setText`.
    Signal<QString> changed;
    Signal<bool> focusChanged;

    /// Runs `handler` at every edit for as long as the area lives.
    TextArea* onChange(std::function<void(const QString&)> handler);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    /// Frames the field in the error colour.
    void setInvalid(bool invalid);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int _lines;
    bool _invalid = false;
    bool _settingText = false;
};
