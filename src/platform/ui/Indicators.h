// The two ways to show a wait: a spinning arc, and a bar for work of known size.
#pragma once

#include <QBasicTimer>
#include <QWidget>

/// Spins for as long as it is visible.
class BusyIndicator : public QWidget {
public:
    /// `diameter` is for 160 dpi.
    explicit BusyIndicator(int diameter = 28);

    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer _animation;
    QColor _color;
    int _angle = 0;
};

class ProgressBar : public QWidget {
public:
    ProgressBar();

    void setProgress(double done, double total);
    /// From 0 to 1; 0 while the total is unknown.
    double fraction() const { return _fraction; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _fraction = 0;
};
