// The bases of the application's list rows. A row picks its background colour through one hook and
// draws it through another.
#pragma once

#include "platform/ui/ItemRenderer.h"

class LIRenderer : public ItemRendererBase {
protected:
    virtual std::optional<QColor> defineBackgroundColor() const;
    virtual void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                       const QColor& caretColor);

private:
    void drawBackground(QPainter& painter) final;
};

/// Draws its background in the theme's way: with a line below, and a mark while it is selected.
class ThemedLIRenderer : public LIRenderer {
protected:
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;
};

/// The usual base of a row that shows a `T`.
template <class T>
using ListRow = ItemRenderer<T, ThemedLIRenderer>;

/// One line of text over a band that fades in from the left, underlined while it is selected.
class DefaultListItemRenderer : public ItemRenderer<QString, LIRenderer> {
public:
    DefaultListItemRenderer();

    void showItem() override;

protected:
    std::optional<QColor> defineBackgroundColor() const override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;

private:
    Label* _label;
};
