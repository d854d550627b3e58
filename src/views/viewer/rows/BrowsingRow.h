#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"
#include "views/renderers/LIRenderer.h"

class Button;
class BusyIndicator;
class Picture;
class ProgressBar;

/// What the study rows and the series rows share: a thumbnail, the signs of loading, texts that
/// turn white with the selection, and taps that wait to see whether they are double.
class BrowsingRow : public LIRenderer {
public:
    /// Gives a list the colours of these rows. `gap` is for 160 dpi.
    static void dress(ListBase& list, int gap = 0);

protected:
    /// The sizes are for 160 dpi.
    struct Style {
        int thumbnailSize;
        int bottomGap = 0;
        double leftOpacity = 0;
        bool whitensTexts = true;
    };

    BrowsingRow();

    void wear(const Style& style);
    Label* makeText(const QString& name, Label::Style style);
    static Button* makeButton(const QString& name, Skin skin, std::function<void()> onClick);
    /// The thumbnail with the busy indicator over it.
    QWidget* thumbnail() const { return _thumbnail; }
    /// `fallback` shows while there is no picture.
    void showThumbnail(const QImage& picture, const Art& fallback = {});
    void showLoading(bool busy, bool progressing, int loaded, int total);
    int bottomGap() const;

    /// Runs `singleTapped` after the delay, unless a double tap takes its place or the row has
    /// left its item by then.
    void awaitDoubleTap(int delayMs);
    bool isTapPending() const { return _timer.isRunning(); }
    virtual void singleTapped() {}
    /// Returns whether the single tap is to be dropped.
    virtual bool doubleTapped() { return true; }

    void itemAssigned() override { forgetTaps(); }
    void hideEvent(QHideEvent*) override { forgetTaps(); }

    ProgressBar* const progressRange;

private:
    void stateChanged() override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                               const QColor& caretColor) override;
    void forgetTaps();

    Style _style{};
    Picture* _thumbImage;
    BusyIndicator* _busySpinner;
    QWidget* _thumbnail;
    std::vector<std::pair<Label*, QColor>> _texts;
    Timer _timer;
    Timer _doubleTapWindow;
};
