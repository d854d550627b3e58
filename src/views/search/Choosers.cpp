/*
 * Keeps the caption of a drop-down field in step with the list inside it, for query groups and
 * servers, and turns a pick in the page list into an event. Overloads on the item type supply the
 * name and the row renderer, so one template serves both kinds of item.
 */
#include "views/search/Choosers.h"

#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/StudiesResponseData.h"
#include "skins/VectorArt.h"

namespace {

constexpr int NAME_LIST_WIDTH = 260;
constexpr int PAGE_LIST_WIDTH = 120;

// The item type selects the overload. Another type for NamedChooser needs its own nameOf and
// chooseRows, and an instantiation below.
QString nameOf(const QRGroupInfo& group)
{
    return group.title;
}
QString nameOf(const ServerInfo& server)
{
    return server.serverName;
}
void chooseRows(List<QRGroupInfo>& list)
{
    list.setItemRenderer<QRGroupItemRenderer>();
}
void chooseRows(List<ServerInfo>& list)
{
    list.setItemRenderer<ServersListRenderer>();
}

} // namespace

void ChoiceRow::drawBackground(QPainter& painter)
{
    (isSelected() ? ListItemSelected : ListItemNormal).paint(painter, rect());
}

template <class Item>
NamedChooser<Item>::NamedChooser() : CalloutButton(QString(), Skins::field)
{
    setIcon(Icon{"arrow_drop_down"})->setIconPlacement(IconRight)->setOverflow(Overflow::Elide);
    chooseRows(*list);
    list->setListLayout({.gap = dp(Theme::SPACE_XS), .requestedMinRowCount = 1});
    list->setEmptyText("None");
    setDropDown(cell(list).width(dp(NAME_LIST_WIDTH)));
    list->change.connect(this, [this] {
        showChoice();
        chosen(list->selectedIndex());
    });
    // Closing hangs on the tap and not on the change, so a selection made by code leaves the
    // drop-down as it is.
    list->itemTapped.connect(this, [this] { closeDropDown(); });
    showChoice();
}

template <class Item>
void NamedChooser<Item>::setItems(const std::vector<Item>& items)
{
    list->setItems(items);
    list->setSelectedIndex(0);
    // The index may be 0 before and after while the first item differs, so the caption is
    // refreshed without relying on a change signal.
    showChoice();
}

template <class Item>
void NamedChooser<Item>::showChoice()
{
    const std::optional<Item> item = list->selectedItem();
    setText(item ? nameOf(*item) : "--Select--");
}

// The template's bodies are in this file, so other files can link only to the types instantiated
// here.
template class NamedChooser<QRGroupInfo>;
template class NamedChooser<ServerInfo>;

PageListCalloutButton::PageListCalloutButton(const QString& caption, Skin skin)
    : CalloutButton(caption, skin)
{
    pagesList->setLabelFunction([](int page) { return QString::number(page); });
    pagesList->setListLayout({.requestedMinRowCount = 1});
    pagesList->setEmptyText("No pages");
    pagesList->setDataProvider(pagesListData);
    setDropDown(cell(pagesList).width(dp(PAGE_LIST_WIDTH)));
    pagesList->change.connect(this, [this] {
        closeDropDown();
        // List indexes start at 0 and pages at 1: the third row, index 2, is sent as page 3.
        dispatchEvent(this, ViewEvent::CHANGE, pagesList->selectedIndex() + 1);
    });
    pagesList->itemTapped.connect(this, [this] { closeDropDown(); });
}

void PageListCalloutButton::showPages(const StudiesResponseData* result)
{
    pagesListData->setSource(result ? result->pageNumbers() : std::vector<int>());
    // The reverse step: page 3 selects index 2. A null result or a page of 0 selects nothing,
    // index -1.
    pagesList->setSelectedIndex(result && result->currentPage > 0 ? result->currentPage - 1 : -1);
}
