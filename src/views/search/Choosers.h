// The drop-downs of the search screens: query groups, archive servers and result pages.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/List.h"
#include "records/search/QRetrieveData.h"

struct StudiesResponseData;

/// A line of text on the list-item art.
class ChoiceRow : public LabelItemRenderer {
protected:
    void drawBackground(QPainter& painter) override;
};

class QRGroupItemRenderer : public ItemRenderer<QRGroupInfo, ChoiceRow> {
public:
    void showItem() override { setText({item().title}); }
};

class ServersListRenderer : public ItemRenderer<ServerInfo, ChoiceRow> {
public:
    void showItem() override { setText({item().serverName}); }
};

/// A field that shows the name of the item that is chosen in its drop-down.
template <class Item>
class NamedChooser : public CalloutButton {
public:
    NamedChooser();

    List<Item>* const list = new List<Item>;
    /// The user has chosen the item at this index.
    Signal<int> chosen;

    /// Selects the first.
    void setItems(const std::vector<Item>& items);

private:
    void showChoice();
};

/// Raises `ViewEvent::CHANGE` with the number of the page that the user picks.
class PageListCalloutButton : public CalloutButton {
public:
    explicit PageListCalloutButton(const QString& caption = "Page", Skin skin = Skins::flat);

    List<int>* const pagesList = new List<int>;
    const CollectionPtr<int> pagesListData = makeCollection<int>();

    /// Lists the pages of a result and selects the current one; null empties the list.
    void showPages(const StudiesResponseData* result);
};
