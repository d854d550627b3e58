// A callout in which the user picks one item of a list, and the rows of lists inside callouts.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/List.h"

struct SelectListItem {
    QString value;
    /// Shown in place of the value, unless it is empty.
    QString label = {};

    bool operator==(const SelectListItem&) const = default;
};

class CalloutButtonListRenderer : public ItemRenderer<SelectListItem, LabelItemRenderer> {
public:
    void showItem() override;

protected:
    void drawBackground(QPainter& painter) override;
};

class SelectListCalloutRenderer : public CalloutButtonListRenderer {};

/// Commits with `currentValue`, or without data while no row has ever been selected.
class SelectListCallout : public Callout {
public:
    SelectListCallout();

    const CollectionPtr<SelectListItem>& data() const { return _list->dataProvider(); }
    void setData(CollectionPtr<SelectListItem> data) { _list->setDataProvider(std::move(data)); }

    /// The value to preselect at each opening.
    std::optional<QString> firstValue;
    std::optional<QString> currentValue;

protected:
    void onOpened() override;

private:
    List<SelectListItem>* _list;
};
