// A column of controls, each under its caption, dressed by a skin.
#pragma once

#include "platform/ui/Skin.h"

#include <QWidget>

class Label;
class QVBoxLayout;

class Form : public QWidget {
public:
    struct Item {
        QString caption;
        QWidget* control;
    };

    explicit Form(std::initializer_list<Item> items = {}, Skin skin = Skins::form);

    /// The caption also names a control that has no name yet. Returns the row, to hide it by.
    QWidget* addItem(const QString& caption, QWidget* control);
    /// How opaque the background is, for the skins that draw one.
    void setBackgroundAlpha(qreal alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look() const;

    Skin _skin;
    qreal _backgroundAlpha = 1;
    QVBoxLayout* _rows;
};
