/*
 * Ties the life of a screen's mediator to the screen's stay on the navigator. The type string of
 * an arriving view selects a binding, whose mediator is made and registered before the setup runs.
 * One mediator name is kept at a time, so a view's removal must be reported before the next
 * arrival.
 */
#include "core/view/core/NavigatorMediatorBase.h"

#include "views/core/ScreenContracts.h"

namespace {

QString typeOf(const View* view)
{
    // The cast gives null for a null view as well as for an untyped one; both yield an empty type.
    const auto* typed = dynamic_cast<const ITypedView*>(view);
    return typed ? typed->viewType() : QString();
}

} // namespace

NavigatorMediatorBase::NavigatorMediatorBase(QString name, ViewNavigator* navigator)
    : Mediator(std::move(name)), _navigator(navigator)
{
}

QString NavigatorMediatorBase::activeViewType() const
{
    return typeOf(_navigator->activeView());
}

void NavigatorMediatorBase::setBar(const Widgets& controls)
{
    _navigator->setNavigationContent(controls);
    _navigator->setActionContent({});
}

void NavigatorMediatorBase::init()
{
    on(_navigator->viewAdded, [this](View* view) { onViewAdd(view); });
    on(_navigator->viewRemoved, [this](View* view) { onViewRemove(view); });
}

void NavigatorMediatorBase::onViewAdd(View* view)
{
    const auto found = _bindings.find(typeOf(view));
    if (found == _bindings.end())
        return;
    const Binding& binding = found->second;
    if (binding.makeMediator) {
        const auto mediator = binding.makeMediator(view);
        _screenMediatorName = mediator->mediatorName();
        facade().registerMediator(mediator);
    }
    if (binding.setup)
        binding.setup();
}

void NavigatorMediatorBase::onViewRemove(View*)
{
    // Emptying the name first makes a removal without a mediator do nothing.
    if (const auto name = std::exchange(_screenMediatorName, std::nullopt))
        facade().removeMediator(*name);
}
