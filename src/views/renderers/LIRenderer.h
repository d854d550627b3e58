// The bases of the application's list rows. A row picks its background colour through one hook and
// draws it through another.
#pragma once

#include "platform/ui/ItemRenderer.h"

class LIRenderer : public ItemRendererBase {
protected:
    virtual std::optional<QColor> defineBackgroundColor() const;
    virtual void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                       const QColor& caretColor);
    /// A band that fades in from the left and ends `bottomGap` above the row's lower edge, with a
    /// line under it while the row is selected.
    void drawFadingBand(QPainter& painter, std::optional<QColor> color, int bottomGap,
                        double leftOpacity = 0) const;

private:
    void drawBackground(QPainter& painter) final;
};

/// Draws its background in the theme's way: with a line below, and a mark while it is selected.
class ThemedLIRenderer : public LIRenderer {
protected:
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;
};

/// A band that fades out toward both ends, and takes no notice of the list's selection.
class FadedLIRenderer : public LIRenderer {
protected:
    std::optional<QColor> defineBackgroundColor() const override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;
    /// The clear strip below the band, in device pixels.
    virtual int bottomGap() const;
    /// A centred line directly below the band, for a row that does mark its selection.
    void drawUnderline(QPainter& painter) const;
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
