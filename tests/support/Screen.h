// What a user sees on the stage, and what a user can do to it. Input goes in at the window, so it
// reaches only what a finger could reach. A step that cannot be done ends the test, and says what
// was on screen instead.
#pragma once

#include "support/Wait.h"

#include <QWidget>

#include <vector>

// Looking. A widget is known by its object name, its accessible name or its whole text.

/// The visible widgets, in the order of painting. Pop-ups come last.
std::vector<QWidget*> visibleWidgets(QWidget* within = nullptr);
bool isKnownAs(const QWidget* widget, const QString& name);

template <class T>
std::vector<T*> findAll(QWidget* within = nullptr)
{
    std::vector<T*> found;
    for (QWidget* widget : visibleWidgets(within)) {
        if (auto* match = dynamic_cast<T*>(widget))
            found.push_back(match);
    }
    return found;
}

/// The first visible T of that name, or of any; null when there is none.
template <class T = QWidget>
T* findShown(const QString& name = {}, QWidget* within = nullptr)
{
    for (QWidget* widget : visibleWidgets(within)) {
        if (auto* match = dynamic_cast<T*>(widget); match && isKnownAs(widget, name))
            return match;
    }
    return nullptr;
}

/// Runs the event loop until the condition holds, or ends the test.
void waitUntil(const std::function<bool()>& condition, const QString& what = "a condition");

/// The same as findShown, but waits for it.
template <class T = QWidget>
T* waitFor(const QString& name = {}, QWidget* within = nullptr)
{
    T* found = nullptr;
    waitUntil([&] { return (found = findShown<T>(name, within)) != nullptr; },
              name.isEmpty() ? QString(typeid(T).name()) : name);
    return found;
}

/// Every visible text, also beneath a pop-up.
QStringList shownTexts(QWidget* within = nullptr);
/// Every text on the stage, hidden or not: captions, inputs, accessible names and tooltips, also of
/// the rows of each list that are out of sight, which it scrolls into sight one after another.
QStringList everyText();
/// Whether a visible text contains `text`.
bool shows(const QString& text, QWidget* within = nullptr);
void waitForText(const QString& text);

// Doing.

/// Waits until something enabled and uncovered has that name, or failing that contains that text,
/// scrolls it into sight and taps it.
void tap(const QString& name, QWidget* within = nullptr);
void tap(QWidget* widget);
void tap(QWidget* widget, QPoint at);
/// Taps the input, replaces what it holds and leaves the keyboard on it.
void type(const QString& name, const QString& text);
void type(QWidget* input, const QString& text);
void pressKey(Qt::Key key);

enum class Input { Mouse, Touch };

/// One pointer on a widget, from landing to lifting. Points are in the widget.
class Finger {
public:
    Finger(QWidget* widget, QPoint at, Input input = Input::Mouse,
           Qt::KeyboardModifiers modifiers = {});

    Finger& moveTo(QPoint to, int steps = 1);
    Finger& moveBy(QPoint distance, int steps = 1);
    void lift();

private:
    QPoint _origin;
    QPoint _position;
    Input _input;
    Qt::KeyboardModifiers _modifiers;
};

void drag(QWidget* widget, QPoint from, QPoint to, int steps = 10, Input input = Input::Mouse);
/// Two fingers around the widget's middle, whose distance changes from `from` to `to`.
void pinch(QWidget* widget, int from, int to, int steps = 1);

/// Turns the device by a quarter.
void turnDevice();

// Checking.

/// Saves the stage as build/screens/NAME-WIDTHxHEIGHT.png. Fails the test on clipped text, and on
/// controls that overlap, lie outside their box or the window, or have no name.
void checkPicture(const QString& name);
/// The same in both orientations, after which the device stands as it did.
void checkPictures(const QString& name);
