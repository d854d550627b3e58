/*
 * Keeps a screen's or navigator's bar controls under a hidden shelf widget while they are off the
 * bar, and signals when a part or the title changes.
 */
#include "platform/ui/BarOwner.h"

#include "platform/ui/Events.h"

BarOwner::BarOwner() : _shelf(new QWidget(this))
{
    _shelf->hide();
}

BarOwner::~BarOwner()
{
    // Controls on the bar have another parent and would outlive this widget; those already
    // destroyed read as null.
    for (const auto& control : _owned)
        delete control;
}

void BarOwner::setNavigationContent(const Widgets& controls)
{
    setPart(Navigation, controls);
}

void BarOwner::setActionContent(const Widgets& controls)
{
    setPart(Actions, controls);
}

void BarOwner::setTitleContent(const Widgets& controls)
{
    setPart(Title, controls);
}

void BarOwner::setTitle(const QString& title)
{
    if (std::exchange(_title, title) != title)
        barChanged();
}

void BarOwner::shelve(QWidget* control)
{
    control->setParent(_shelf);
}

void BarOwner::adopt(QWidget* control)
{
    // A known control stays where it is, as shelving it here would pull it off the bar.
    if (std::ranges::find(_owned, QPointer(control)) != _owned.end())
        return;
    _owned.emplace_back(control);
    setEventParent(control, this);
    shelve(control);
}

void BarOwner::setPart(Part part, const Widgets& controls)
{
    Controls& list = _parts[part].emplace();
    for (QWidget* control : controls) {
        if (control)
            list.emplace_back(keep(control));
    }
    barChanged();
}
