/*
 * Saves a picture of the stage and checks how the widgets on it lie. checkPicture lets the event
 * loop settle, writes the file, then takes the visible direct children of the stage as separate
 * layers, so that a pop-up does not count as overlapping the screen beneath it. Within a layer,
 * controls and texts are gathered with their visible areas and then compared in pairs. The checks
 * are expectations, so a failed one does not stop those after it.
 */
#include "support/Screen.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

struct Placed {
    const QWidget* widget;
    /// What its ancestors leave visible, on the stage.
    QRect area;
};

bool isControl(const QWidget* widget)
{
    return dynamic_cast<const Button*>(widget) || dynamic_cast<const Slider*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool isText(const QWidget* widget)
{
    const auto* label = dynamic_cast<const Label*>(widget);
    return label && !label->text().isEmpty();
}

std::string describe(const QWidget* widget)
{
    const auto* captioned = dynamic_cast<const Captioned*>(widget);
    const QString text = captioned ? captioned->text().left(60) : QString();
    return '"' + (text.isEmpty() ? widget->objectName() : text).toStdString() + '"';
}

QRect areaOf(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

/// A scroller's viewport may cut its content along the axis; no other box may.
bool isCutOff(const QWidget* widget)
{
    const QRect area = areaOf(widget);
    // The axes freed so far. A scroller frees its axis from its direct child upwards, so boxes
    // within the content must still hold the widget both ways, while boxes around the scroller are
    // no longer compared along that axis.
    Qt::Orientations scrolls;
    for (const QWidget* box = widget->parentWidget(); box; box = box->parentWidget()) {
        if (const auto* scroller = dynamic_cast<const Scroller*>(box->parentWidget()))
            scrolls |= scroller->orientation();
        const QRect room = areaOf(box);
        if ((!(scrolls & Qt::Horizontal) &&
             (area.left() < room.left() || area.right() > room.right())) ||
            (!(scrolls & Qt::Vertical) &&
             (area.top() < room.top() || area.bottom() > room.bottom())))
            return true;
    }
    return false;
}

QRect visibleArea(const QWidget* widget)
{
    QRect area = areaOf(widget);
    for (const QWidget* box = widget->parentWidget(); box; box = box->parentWidget())
        area &= areaOf(box);
    // Rectangles that do not meet give a null one, and that intersects nothing, so a control
    // scrolled out of view cannot count as an overlap.
    return area;
}

/// The conference's inset may cover a text, since it can be dragged away, but never a control.
bool mayCover(const QWidget* upper, const QWidget* lower)
{
    // Ends as null when the upper widget is not in the inset. A widget on its own ancestor, such
    // as a label on its button, is allowed anyway, but texts inside the inset may not be covered
    // by its other parts.
    const QWidget* inset = upper;
    while (inset && inset->objectName() != "conferenceVideoPanel")
        inset = inset->parentWidget();
    return lower->isAncestorOf(upper) || (inset && isText(lower) && !inset->isAncestorOf(lower));
}

void checkOverlaps(const std::vector<Placed>& placed)
{
    for (auto a = placed.begin(); a != placed.end(); ++a) {
        for (auto b = a + 1; b != placed.end(); ++b) {
            // The list is in painting order, so b is the upper of the two.
            EXPECT_FALSE(a->area.intersects(b->area) && !mayCover(b->widget, a->widget))
                << describe(a->widget) << " overlaps " << describe(b->widget);
        }
    }
}

void checkLayer(QWidget* layer)
{
    std::vector<Placed> placed;
    for (const QWidget* widget : visibleWidgets(layer)) {
        const auto* captioned = dynamic_cast<const Captioned*>(widget);
        EXPECT_FALSE(captioned && captioned->isTextClipped()) << describe(widget) << " is clipped";
        if (!isControl(widget) && !isText(widget))
            continue;
        EXPECT_FALSE(isControl(widget) && widget->accessibleName().isEmpty())
            << describe(widget) << " has no accessible name";
        EXPECT_FALSE(isCutOff(widget)) << describe(widget) << " lies outside its box";
        placed.push_back({widget, visibleArea(widget)});
    }
    checkOverlaps(placed);
}

} // namespace

void checkPicture(const QString& name)
{
    settle();
    Stage& stage = *Stage::current();
    const QString file = QString("%1-%2x%3.png").arg(name).arg(stage.width()).arg(stage.height());
    SCOPED_TRACE(file.toStdString());

    const QDir folder(QCoreApplication::applicationDirPath() + "/../../screens");
    EXPECT_TRUE(folder.mkpath(".") && stage.grab().save(folder.filePath(file), "PNG", 80));
    for (QWidget* layer : stage.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (layer->isVisible())
            checkLayer(layer);
    }
}

void checkPictures(const QString& name)
{
    checkPicture(name);
    // A stage of 360 by 640 gives NAME-360x640.png, then NAME-640x360.png, so the second picture
    // does not replace the first.
    turnDevice();
    checkPicture(name);
    turnDevice();
}
