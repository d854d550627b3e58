/*
 * A button that lets the user pick one of several titles. Each activation builds a new callout
 * list; a tapped row closes it with that row's index, and the handler of its `closed` signal
 * stores the index and shows the title.
 */
#include "objects/registerform/SelectBox.h"

#include "platform/ui/List.h"
#include "records/ViewEvent.h"
#include "skins/RegisterArt.h"

namespace {

constexpr char PROMPT[] = "Select";

Look selectBoxSkin(const ControlState& state)
{
    Look look = Skins::field(state);
    // Being pressed wins over having the focus.
    look.art = state.down ? RoundedDark : state.focused ? RoundedWhite : Rounded;
    return look;
}

} // namespace

CalloutList::CalloutList(const QStringList& titles)
{
    auto* list = new List<QString>;
    list->setItems({titles.begin(), titles.end()});
    list->setEmptyText("Nothing to choose");
    list->setListLayout({.requestedMinRowCount = 1});
    list->itemTapped.connect(this, [this, list] { close(true, list->selectedIndex()); });
    add(grow(list));
}

SelectBox::SelectBox(QStringList titles)
    : Button(PROMPT, Icon{"arrow_drop_down"}, selectBoxSkin), _titles(std::move(titles))
{
    setIconPlacement(IconRight)->setOverflow(Overflow::Elide);
}

void SelectBox::activate()
{
    auto* list = new CalloutList(_titles);
    list->setPreferredSize(width());
    list->closed.connect(this, [this](const PopUpResult& result) {
        // The data is read only after a commit. Closing without a choice keeps the earlier index
        // and text, yet the event below is sent all the same.
        if (result.commit) {
            _selectedIndex = std::get<int>(result.data);
            setText(_titles.value(_selectedIndex, PROMPT));
        }
        dispatchEvent(this, ViewEvent::CLOSE);
    });
    list->open(this, true);
}
