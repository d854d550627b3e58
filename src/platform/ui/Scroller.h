// An area that scrolls along one axis by drag, flick or wheel. A drag that starts on a control
// inside it takes the press away from that control.
#pragma once

#include "platform/base/Signal.h"

#include <QWidget>

#include <memory>

/// The thin indicator at a scroller's edge. It lies over the content and takes no input.
class ScrollBar : public QWidget {
public:
    explicit ScrollBar(Qt::Orientation orientation);

    double opacity() const { return _opacity; }
    virtual void setOpacity(double opacity);
    /// Stretches the thumb over a part of the track, given as fractions.
    void setThumb(double from, double to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation _orientation;
    double _opacity = 0;
    double _from = 0;
    double _to = 1;
};

struct ScrollerSkin {
    std::function<ScrollBar*()> verticalScrollBar;
    std::function<ScrollBar*()> horizontalScrollBar;
};

class Scroller : public QWidget {
public:
    /// The content is as wide as the scroller and as long as it asks for, or the other way round.
    explicit Scroller(QWidget* content = nullptr, Qt::Orientation orientation = Qt::Vertical);
    explicit Scroller(QLayout* content, Qt::Orientation orientation = Qt::Vertical);
    ~Scroller() override;

    QWidget* content() const { return _content; }
    void setContent(QWidget* content);
    /// Makes the content exactly this many times as long as the scroller.
    void setPageCount(int pages);
    Qt::Orientation orientation() const { return _orientation; }
    void setOrientation(Qt::Orientation orientation);
    void setScrollerSkin(const ScrollerSkin& skin);
    ScrollBar* scrollBar() const { return _bar; }

    /// Whether drags and throws may pass the content's ends and bounce back.
    bool overshootEnabled() const { return _overshootEnabled; }
    void setOvershootEnabled(bool enabled) { _overshootEnabled = enabled; }

    double scrollPosition() const { return _position; }
    double maximumScrollPosition() const;
    /// Jumps there, ending any animation.
    void setScrollPosition(double position);
    void animateTo(double position);
    bool isAnimating() const { return _animation != nullptr; }
    bool isDragging() const { return _dragging; }
    void stopAnimation();
    /// Scrolls as little as it takes to show a descendant of the content.
    void ensureVisible(const QWidget* widget);

    Signal<> scrolled;
    Signal<> dragStarted;
    /// The finger has lifted. An animation that a handler starts replaces the throw.
    Signal<> dragEnded;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    /// Clips the content. It fills the scroller inside its contents margins.
    QWidget* viewport() const { return _viewport; }
    int viewportLength() const;
    int along(QSize size) const;
    int across(QSize size) const;
    /// How long a widget wants to be when it is as broad as given.
    int lengthWanted(const QWidget& widget, int breadth) const;
    /// A rectangle from its start and size along the axis and across it.
    QRect oriented(int start, int length, int crossStart, int crossLength) const;

    virtual int contentLength() const;
    /// Puts the content where the scroll position says.
    virtual void placeContent();
    /// Where a movement that would end at `position` comes to rest.
    virtual double restPosition(double position) const;
    /// Glides on after a drag. The velocity is in pixels per millisecond.
    virtual void startThrow(double velocity);
    virtual int wheelStep() const;
    /// Call when the content's length has changed.
    void contentChanged();
    void ensureRangeVisible(int start, int end);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class ScrollDrags;
    struct Animation;

    bool isGliding() const;
    double clamped(double position) const;
    void moveTo(double position);
    void animate(double target, double durationMs);
    void advanceAnimation();
    void updateScrollBar();
    void beginDrag();
    void dragBy(double distance);
    void endDrag(double velocity);

    Qt::Orientation _orientation;
    QWidget* _viewport;
    QWidget* _content = nullptr;
    ScrollerSkin _skin;
    ScrollBar* _bar = nullptr;
    int _pageCount = 0;
    bool _overshootEnabled = true;
    bool _dragging = false;
    double _position = 0;
    double _dragPosition = 0; ///< Where the finger would have put the content without resistance.
    std::unique_ptr<Animation> _animation;
};

/// Keeps the scrollers around a widget from taking over the drags that start on it.
void keepDragsFromScrollers(QWidget* widget);
