#include "platform/ui/View.h"

#include "platform/ui/Stage.h"

void View::setData(const ViewData& data)
{
    _data = data;
    onDataChanged();
}

bool View::isPortrait() const
{
    return Stage::isPortrait();
}

void View::setActionBarVisible(bool visible)
{
    _actionBarVisible = visible;
    barChanged();
}

void View::setContent(QWidget* content)
{
    fill(this, content);
}

void View::onOrientation(std::function<void(bool)> arrange)
{
    ::onOrientation(this, std::move(arrange));
}

void View::activate()
{
    if (!std::exchange(_created, true)) {
        onCreationComplete();
        creationComplete();
    }
    _active = true;
    onActivate();
    activated();
}

void View::leave()
{
    removing();
    _active = false;
    onDeactivate();
    deactivated();
    removed();
}
