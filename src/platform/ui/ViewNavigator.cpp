/*
 * Calls that alter the stack take effect at once and schedule showTopView, which compares the top
 * record with the one shown, takes the old screen off display and puts the new one on. _shown and
 * _active are set together and dropped together, so both are null while nothing is on display. The
 * action bar is refreshed after a swap and whenever the navigator or the active screen signals a
 * bar change.
 */
#include "platform/ui/ViewNavigator.h"

#include "platform/base/Timer.h"
#include "platform/ui/ActionBar.h"

#include <QApplication>
#include <QLayout>

namespace {

std::shared_ptr<View> build(const ViewClass& viewClass)
{
    View* view = viewClass.create();
    // Deletion waits for the event loop, because the last reference may fall while one of the
    // screen's own handlers is running. The QPointer turns null if a Qt parent has already deleted
    // the widget, which prevents a second deletion.
    return {view, [stillThere = QPointer<QWidget>(view)](View*) {
                if (stillThere)
                    stillThere->deleteLater();
            }};
}

} // namespace

ViewNavigator::ViewNavigator() : ViewNavigator(std::make_unique<NavigationStack>()) {}

ViewNavigator::ViewNavigator(std::unique_ptr<NavigationStack> stack)
    : _stack(std::move(stack)), _actionBar(new ActionBar), _content(::stack())
{
    _actionBar->hide();
    fill(this, column({_actionBar, grow(_content).shrink()}));
    barChanged.connect(this, [this] { updateActionBar(); });
}

ViewNavigator::~ViewNavigator() = default;

void ViewNavigator::setFirstView(ViewClass viewClass, const ViewData& data)
{
    _stack->clear();
    // The qualified call bypasses a subclass's override of pushView.
    ViewNavigator::pushView(viewClass, data);
}

void ViewNavigator::pushView(ViewClass viewClass, const ViewData& data)
{
    if (!viewClass)
        return;
    _stack->push(viewClass, data);
    showTopViewLater();
}

void ViewNavigator::replaceView(ViewClass viewClass, const ViewData& data)
{
    // Checked before the pop, so that an empty class leaves the stack as it was.
    if (!viewClass)
        return;
    _stack->pop();
    ViewNavigator::pushView(viewClass, data);
}

void ViewNavigator::popView()
{
    _stack->pop();
    showTopViewLater();
}

void ViewNavigator::popToFirstView()
{
    _stack->popToFirst();
    showTopViewLater();
}

void ViewNavigator::showTopViewLater()
{
    _pendingChange = callLater([this] { showTopView(); });
}

void ViewNavigator::showTopView()
{
    // A push and a pop within one turn end at the same record, so the screen stays untouched.
    if (_stack->top() == _shown)
        return;
    takeOffDisplay();
    // The removal's listeners may have changed the stack again.
    if (const ViewRecordPtr record = _stack->top())
        putOnDisplay(record);
    updateActionBar();
}

void ViewNavigator::takeOffDisplay()
{
    if (!_active)
        return;
    // This copy keeps the screen alive after _active and the record let go of it below.
    const std::shared_ptr<View> view = _active;
    view->leave();
    viewRemoved(view.get());

    // Hiding the focused field would hand the keyboard to whichever control comes next.
    if (view->isAncestorOf(QApplication::focusWidget()))
        window()->setFocus();
    view->hide();
    view->_navigator = nullptr;
    _activeBarChanged.cancel();
    _active.reset();
    // Saved in the record so that putOnDisplay can hand the data back, even to a newly built
    // instance.
    _shown->data = view->data();
    if (view->destructionPolicy() == DestructionPolicy::Auto)
        _shown->instance.reset();
    _shown.reset();
    updateActionBar();
}

void ViewNavigator::putOnDisplay(const ViewRecordPtr& record)
{
    if (!record->instance)
        record->instance = build(record->viewClass);
    _shown = record;
    _active = record->instance;
    View* view = _active.get();
    view->_navigator = this;
    _content->add(view);
    view->show();
    _activeBarChanged = view->barChanged.connect([this] { updateActionBar(); });
    view->setData(record->data);
    viewAdded(view);

    // A screen may size its parts by its own size when its creation completes.
    updateActionBar();
    // Outermost first, since each layout divides the size that the one around it has just
    // assigned.
    for (QWidget* box :
         {static_cast<QWidget*>(this), _content->parentWidget(), static_cast<QWidget*>(_content)})
        box->layout()->activate();
    view->activate();
}

void ViewNavigator::updateActionBar()
{
    _actionBar->present(_active.get(), this);
    _actionBar->setVisible(_active && _active->isActionBarVisible());
}
