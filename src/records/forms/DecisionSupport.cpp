/*
 * Clears and gathers the ticks of one group of indications.
 */
#include "records/forms/DecisionSupport.h"

#include <QStringList>

void DSIndicationListItem::resetSelection() const
{
    // The list holds pointers, so even a const group can clear them.
    for (const auto& indication : list)
        indication->selected = false;
}

QString DSIndicationListItem::getSelectedItemIds() const
{
    QStringList ids;
    for (const auto& indication : list) {
        if (indication->selected)
            ids << indication->id;
    }
    return ids.join(',');
}
