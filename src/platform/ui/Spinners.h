// Wheels for choosing one of many texts, a whole number or a date.
#pragma once

#include "platform/ui/Scroller.h"

#include <QDate>
#include <QStringList>

/// The whole numbers from a minimum to a maximum.
struct NumericDataProvider {
    int minimum = 0;
    int maximum = 100;

    QStringList labels() const;
};

/// A wheel whose middle row is the selected one. It is turned by drag, tap or arrow key.
class SpinnerList : public Scroller {
public:
    explicit SpinnerList(QStringList labels = {});
    explicit SpinnerList(const NumericDataProvider& numbers);

    /// The selection stays, or moves to the last row if its own is gone.
    void setLabels(QStringList labels);
    int selectedIndex() const { return _selectedIndex; }
    /// An index that no row has selects none.
    void setSelectedIndex(int index);

    /// The user turned the wheel to another row.
    Signal<> change;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    int contentLength() const override;
    void placeContent() override;
    double restPosition(double position) const override;
    int wheelStep() const override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int indexAt(double position) const;
    void turnTo(int index);

    QStringList _labels;
    int _selectedIndex = -1;
    Subscription _turned;
};

/// Wheels for the month, the day and the year. It starts at today.
class DateSpinner : public QWidget {
public:
    DateSpinner();

    QDate selectedDate() const;
    /// A date outside the wheel's years extends them.
    void setSelectedDate(QDate date);

    Signal<> change;

private:
    void fitDaysToMonth();

    SpinnerList* _month;
    SpinnerList* _day;
    SpinnerList* _year;
    NumericDataProvider _years;
    std::vector<Subscription> _turns;
};
