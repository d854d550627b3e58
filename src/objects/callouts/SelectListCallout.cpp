/*
 * Lets the user select a row and close the callout with that row's value. Each selection change is
 * copied into `currentValue`, which the Apply button commits, and every opening first selects the
 * row that holds `firstValue`.
 */
#include "objects/callouts/SelectListCallout.h"

#include "platform/ui/Theme.h"
#include "skins/VectorArt.h"

namespace {
constexpr int WIDTH = 260;
}

void CalloutButtonListRenderer::showItem()
{
    setText({item().label.isEmpty() ? item().value : item().label});
}

void CalloutButtonListRenderer::drawBackground(QPainter& painter)
{
    (isSelected() ? ListItemSelected : ListItemNormal).paint(painter, rect());
}

SelectListCallout::SelectListCallout() : _list(new List<SelectListItem>)
{
    _list->setItemRenderer<SelectListCalloutRenderer>();
    _list->change.connect(this, [this](const SelectListItem& item) { currentValue = item.value; });
    Button* apply = (new Button("Apply", Skins::primary))->onClick([this] {
        close(true, currentValue ? PopUpValue(*currentValue) : PopUpValue());
    });
    setPreferredSize(dp(WIDTH));
    add({grow(_list), apply})->gap(dp(Theme::SPACE_S));
}

void SelectListCallout::onOpened()
{
    // The loop runs on after a match, so of several rows with this value the last is selected.
    for (int index = 0; index < _list->count(); ++index) {
        if (_list->itemAt(index).value == firstValue)
            _list->setSelectedIndex(index);
    }
    // With no row selected, `currentValue` keeps what it held before.
    if (const auto selected = _list->selectedItem())
        currentValue = selected->value;
}
