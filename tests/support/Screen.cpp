/*
 * Finds widgets by what a user can read, and sends input to them through the stage's window.
 * Looking walks the visible widgets from the stage or from a given one; a step that names its
 * target repeats that walk until an enabled match in the top layer turns up. The target is
 * scrolled into sight and gets mouse or touch events at stage coordinates, and then the event loop
 * settles, so that the next step sees the result. A wait in vain throws.
 */
#include "support/Screen.h"

#include "platform/ui/List.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextBlock.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

Stage& stage()
{
    if (!Stage::current())
        throw std::runtime_error("There is no stage");
    return *Stage::current();
}

QWindow* window()
{
    return stage().windowHandle();
}

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

QString textOf(const QWidget* widget)
{
    if (const auto* captioned = dynamic_cast<const Captioned*>(widget))
        return captioned->text();
    // A password field yields the mask that it shows, not what was typed.
    if (const auto* input = qobject_cast<const QLineEdit*>(widget))
        return input->displayText();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        return area->toPlainText();
    return {};
}

void collectVisible(QWidget* widget, std::vector<QWidget*>& found)
{
    // The starting widget is taken whether or not it is visible; a hidden child is left out with
    // its whole subtree. Parents come before their children, and siblings follow Qt's stacking
    // order.
    found.push_back(widget);
    for (QObject* child : widget->children()) {
        if (auto* each = qobject_cast<QWidget*>(child); each && each->isVisible())
            collectVisible(each, found);
    }
}

/// The part of the stage, content or pop-up, that a widget belongs to.
const QWidget* layerOf(const QWidget* widget)
{
    while (widget && widget->parentWidget() != &stage())
        widget = widget->parentWidget();
    return widget;
}

void scrollIntoSight(const QWidget* widget)
{
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        auto* scroller = dynamic_cast<Scroller*>(above);
        if (!scroller)
            continue;
        const QPoint centre = widget->mapTo(scroller, widget->rect().center());
        if (scroller->rect().contains(centre))
            continue;
        // In a vertical scroller 200 high the middle is at 99, so a centre at 500 gives an excess
        // of 401 and the position grows by that. Inner scrollers go first, and the outer ones
        // measure the widget's new place.
        const QPoint excess = centre - scroller->rect().center();
        scroller->setScrollPosition(
            scroller->scrollPosition() +
            (scroller->orientation() == Qt::Vertical ? excess.y() : excess.x()));
    }
}

bool isInTopLayer(const QWidget* widget)
{
    const QPoint centre = widget->mapTo(&stage(), widget->rect().center());
    // A widget further down a scrolled list may lie off the stage, where childAt finds nothing.
    // Its centre is drawn to the nearest edge, so 900 on a stage 640 high becomes 639, and a
    // pop-up at that spot still counts as covering it.
    const QPoint inside(std::clamp(centre.x(), 0, stage().width() - 1),
                        std::clamp(centre.y(), 0, stage().height() - 1));
    const QWidget* hit = stage().childAt(inside);
    // Layers are compared, not widgets, because a scroller may still bring forward what is out of
    // sight in its own layer.
    return !hit || layerOf(hit) == layerOf(widget);
}

/// Controls come before plain labels, so that a button wins over a title of the same words.
QWidget* findReachable(const QString& name, QWidget* within)
{
    QWidget* best = nullptr;
    int bestRank = 0;
    for (QWidget* widget : visibleWidgets(within)) {
        const bool isControl =
            !widget->accessibleName().isEmpty() && widget->focusPolicy() != Qt::NoFocus;
        // A control of that exact name gets 3, another exact match 2, a text that contains the
        // name 1. Among equals the first in painting order stays.
        const int rank = isKnownAs(widget, name)         ? 2 + isControl
                         : textOf(widget).contains(name) ? 1
                                                         : 0;
        if (rank > bestRank && isInTopLayer(widget)) {
            best = widget;
            bestRank = rank;
        }
    }
    // Enabledness is judged after the choice, so a disabled best match makes the caller wait
    // rather than tap a lesser one.
    return best && best->isEnabled() ? best : nullptr;
}

QWidget* waitForReachable(const QString& name, QWidget* within = nullptr)
{
    QWidget* found = nullptr;
    waitUntil([&] { return (found = findReachable(name, within)) != nullptr; },
              "an enabled, uncovered \"" + name + '"');
    return found;
}

} // namespace

std::vector<QWidget*> visibleWidgets(QWidget* within)
{
    std::vector<QWidget*> found;
    collectVisible(within ? within : &stage(), found);
    return found;
}

bool isKnownAs(const QWidget* widget, const QString& name)
{
    return name.isEmpty() || widget->objectName() == name || widget->accessibleName() == name ||
           textOf(widget) == name;
}

void waitUntil(const std::function<bool()>& condition, const QString& what)
{
    if (!eventually(condition)) {
        throw std::runtime_error(
            QString("Waited in vain for %1. On screen: %2")
                .arg(what, Stage::current() ? shownTexts().join(" | ") : QString())
                .toStdString());
    }
}

QStringList shownTexts(QWidget* within)
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets(within)) {
        if (const QString text = textOf(widget); !text.isEmpty())
            texts << text;
    }
    return texts;
}

QStringList everyText()
{
    QStringList texts;
    const auto take = [&texts](const QWidget* widget) {
        for (const QString& text : {textOf(widget), widget->accessibleName(), widget->toolTip()}) {
            if (!text.isEmpty())
                texts << text;
        }
    };
    // Rows come and go as a list scrolls, so each list is walked before the rest is read. Nothing
    // here has meta-objects, so only dynamic_cast tells a list from another widget.
    std::vector<QPointer<QWidget>> lists;
    for (QWidget* widget : stage().findChildren<QWidget*>()) {
        if (dynamic_cast<ListBase*>(widget))
            lists.emplace_back(widget);
    }
    for (const QPointer<QWidget>& widget : lists) {
        // Looked up anew at each use, because scrolling or settling may delete the list. The
        // QPointer is then null, the cast gives null and the loop ends.
        const auto list = [&widget] { return dynamic_cast<ListBase*>(widget.data()); };
        for (int index = 0; list() && index < list()->count(); ++index) {
            list()->ensureIndexIsVisible(index);
            settle();
            if (const QWidget* row = list() ? list()->rowAt(index) : nullptr) {
                take(row);
                for (const QWidget* part : row->findChildren<QWidget*>())
                    take(part);
            }
        }
    }
    take(&stage());
    for (const QWidget* widget : stage().findChildren<QWidget*>())
        take(widget);
    return texts;
}

bool shows(const QString& text, QWidget* within)
{
    return !shownTexts(within).filter(text).isEmpty();
}

void waitForText(const QString& text)
{
    waitUntil([&] { return shows(text); }, '"' + text + '"');
}

void tap(const QString& name, QWidget* within)
{
    tap(waitForReachable(name, within));
}

void tap(QWidget* widget)
{
    if (!widget)
        throw std::runtime_error("There is nothing to tap");
    scrollIntoSight(widget);
    tap(widget, widget->rect().center());
}

void tap(QWidget* widget, QPoint at)
{
    Finger(widget, at).lift();
}

void type(const QString& name, const QString& text)
{
    type(waitForReachable(name), text);
}

void type(QWidget* input, const QString& text)
{
    tap(input);
    // The focus may be on the input itself or on a child of it. Without this check the keys below
    // would go to whatever else has the focus.
    if (!input->isAncestorOf(stage().focusWidget()))
        throw std::runtime_error("A tap does not give the keyboard to " +
                                 input->objectName().toStdString());
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Delete);
    // Sent as text without a key code, so characters that no Qt::Key names can be typed too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, character, Qt::NoModifier);
    settle();
}

void pressKey(Qt::Key key)
{
    QTest::keyClick(window(), key);
    settle();
}

Finger::Finger(QWidget* widget, QPoint at, Input input, Qt::KeyboardModifiers modifiers)
    : _origin(widget->mapTo(&stage(), QPoint())), _position(_origin + at), _input(input),
      _modifiers(modifiers)
{
    if (_input == Input::Touch)
        QTest::touchEvent(window(), touchScreen()).press(0, _position);
    else
        QTest::mousePress(window(), Qt::LeftButton, _modifiers, _position);
}

Finger& Finger::moveTo(QPoint to, int steps)
{
    // With the widget at (10, 100) and the finger at (30, 120) on the stage, a target of (50, 20)
    // gives the distance (30, 0). The origin stays as it was at landing, even if the widget moves
    // under the finger.
    return moveBy(_origin + to - _position, steps);
}

Finger& Finger::moveBy(QPoint distance, int steps)
{
    const QPoint start = _position;
    for (int step = 1; step <= steps; ++step) {
        // Reckoned from the start so that rounding does not add up: 10 pixels in 3 steps pass 3
        // and 7 and end at 10.
        _position = start + distance * step / steps;
        if (_input == Input::Touch)
            QTest::touchEvent(window(), touchScreen()).move(0, _position);
        else
            QTest::mouseEvent(QTest::MouseMove, window(), Qt::NoButton, _modifiers, _position);
    }
    return *this;
}

void Finger::lift()
{
    if (_input == Input::Touch)
        QTest::touchEvent(window(), touchScreen()).release(0, _position);
    else
        QTest::mouseRelease(window(), Qt::LeftButton, _modifiers, _position);
    settle();
}

void drag(QWidget* widget, QPoint from, QPoint to, int steps, Input input)
{
    Finger(widget, from, input).moveTo(to, steps).lift();
}

void pinch(QWidget* widget, int from, int to, int steps)
{
    const QPoint middle = widget->mapTo(&stage(), widget->rect().center());
    QPoint reach(from / 2, 0);
    QTest::touchEvent(window(), touchScreen()).press(0, middle - reach).press(1, middle + reach);
    for (int step = 1; step <= steps; ++step) {
        // Each finger stands half the distance from the middle: from 100 to 200 in 2 steps, the
        // reach goes 50, 75, 100.
        reach.setX((from + (to - from) * step / steps) / 2);
        QTest::touchEvent(window(), touchScreen()).move(0, middle - reach).move(1, middle + reach);
    }
    QTest::touchEvent(window(), touchScreen())
        .release(0, middle - reach)
        .release(1, middle + reach);
    settle();
}

void turnDevice()
{
    stage().resize(stage().size().transposed());
    settle();
}
