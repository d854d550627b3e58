// Two list containers that show a text in place of rows that are not there yet.
#pragma once

#include "platform/ui/List.h"

class BusyIndicator;

class DICOMListBase : public QWidget {
public:
    QString listInfo() const;
    void setListInfo(const QString& text);
    QSize sizeHint() const override;

protected:
    explicit DICOMListBase(ListBase* list);

    ListBase* const _list;

private:
    QString _listInfo;
};

/// A list with an information text, which shows while there are no rows.
template <class T>
class DICOMList : public DICOMListBase {
public:
    DICOMList() : DICOMListBase(new List<T>) {}

    List<T>* list() const { return static_cast<List<T>*>(_list); }
    const CollectionPtr<T>& listData() const { return list()->dataProvider(); }
    void setListData(CollectionPtr<T> items) { list()->setDataProvider(std::move(items)); }
    void setListRenderer(RowFactory<T> factory) { list()->setItemRenderer(std::move(factory)); }
    const ListLayout& listLayout() const { return _list->listLayout(); }
    void setListLayout(const ListLayout& layout) { _list->setListLayout(layout); }
};

class DICOMDataListBase : public QWidget {
public:
    /// Switches between the busy, the information and the list state by a `Status` word. The word
    /// that is current already changes nothing, not even the text.
    void setStatus(const QString& status, const QString& text = {});
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }
    const ListLayout& listLayout() const { return _list->listLayout(); }
    void setListLayout(const ListLayout& layout) { _list->setListLayout(layout); }
    void setUseVirtualLayout(bool isVirtual) { _list->setUseVirtualLayout(isVirtual); }
    void setInfoElementsColor(const QColor& color);

    Signal<> listDataChanged;

protected:
    explicit DICOMDataListBase(ListBase* list);

    void updateInfoLabel();

    ListBase* const _list;

private:
    BusyIndicator* _busySpinner;
    Label* _infoLabel;
    QWidget* _loadingGroup;
    QWidget* _infoGroup;
    QString _status;
};

/// A list that a `Status` word switches between a busy indicator, a text and its rows.
template <class T>
class DICOMDataList : public DICOMDataListBase {
public:
    DICOMDataList() : DICOMDataListBase(new List<T>) {}

    List<T>* dicomList() const { return static_cast<List<T>*>(_list); }
    const CollectionPtr<T>& listData() const { return dicomList()->dataProvider(); }

    void setListData(CollectionPtr<T> items)
    {
        if (items == listData())
            return;
        dicomList()->setDataProvider(items);
        _following = items ? items->changed.connect([this] { updateInfoLabel(); }) : Subscription();
        updateInfoLabel();
        listDataChanged();
    }

    void setListItemRenderer(RowFactory<T> factory)
    {
        dicomList()->setItemRenderer(std::move(factory));
    }

private:
    Subscription _following;
};
