// Decides which scroller, if any, a press turns into a drag of. It sees every pointer event before
// the widgets do, because the press usually lands on a control deep inside the scroller.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <deque>

class QMouseEvent;
class QWidget;
class Scroller;

class ScrollDrags : public QObject {
public:
    static constexpr const char* KEEPS_DRAGS = "keepsDrags";

    /// Starts watching, once per application object.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample {
        qint64 time;
        double position;
    };

    bool press(QWidget* widget, const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release(bool reachedWidget, const QMouseEvent& event);
    void start(Scroller* scroller, QPointF point);
    void finish();
    void cancelPress();
    double coordinate(QPointF point) const;

    QPointer<QWidget> _pressed; ///< Set while the press may still become a drag.
    QPointer<Scroller> _dragged;
    QPointF _pressPoint;
    std::deque<Sample> _samples;
    bool _swallowing = false; ///< The rest of this touch is kept from the widgets.
    bool _cancelling = false;
};
