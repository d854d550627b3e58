// A fixture for widgets without the application: an upright phone stage and a clock that stands
// still. Touches go through the window, so whatever lies on top gets them.
#pragma once

#include "platform/base/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "support/Wait.h"

#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestmouse.h>

class StageTest : public testing::Test {
protected:
    StageTest() { stage.show(); }

    template <class Widget>
    Widget* show(Widget* content)
    {
        stage.setContent(content);
        settle();
        return content;
    }

    void turn()
    {
        stage.resize(stage.size().transposed());
        settle();
    }

    QRect placeOf(const QWidget* widget) const
    {
        return {widget->mapTo(&stage, QPoint()), widget->size()};
    }

    void tapAt(const QPoint& point)
    {
        QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, point);
        settle();
    }

    void tap(const QWidget* widget)
    {
        settle();
        tapAt(placeOf(widget).center());
    }

    /// Taps the last visible button of that name.
    void tap(const QString& name)
    {
        settle();
        const QWidget* found = nullptr;
        for (const QWidget* widget : stage.findChildren<QWidget*>(name)) {
            if (widget->isVisible() && dynamic_cast<const Button*>(widget))
                found = widget;
        }
        ASSERT_TRUE(found) << name;
        tap(found);
    }

    ManualClock clock;
    Stage stage{{400, 600}};
};
