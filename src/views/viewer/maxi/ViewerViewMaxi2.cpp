/*
 * Swaps the parts of one screen to match its content type. A new type is announced at once, while
 * arrange() rebuilds the filter bar and the list, either straight away on an active screen or at
 * the next activation. Study data and list status are kept in fields and also passed to the study
 * list while there is one, so a list built later starts with the latest values.
 */
#include "views/viewer/maxi/ViewerViewMaxi2.h"

#include "objects/alerts/Alerts.h"
#include "platform/ui/Theme.h"
#include "views/viewer/rows/SeriesRows.h"
#include "views/viewer/rows/StudyRows.h"
#include "views/worklists/StudyListControls.h"

using namespace ViewerContentType;

namespace {

constexpr QSize ALERT_SIZE{300, 200};

template <class Item, class Row>
DICOMDataList<Item>* makeList()
{
    auto* list = new DICOMDataList<Item>;
    list->setInfoElementsColor(Qt::white);
    list->setListItemRenderer(RowFactory<Item>::template of<Row>());
    BrowsingRow::dress(*list->dicomList(), Theme::SPACE_XS);
    return list;
}

} // namespace

ViewerViewMaxi2::ViewerViewMaxi2()
    : TypedView(TYPE), _filterArea(column()), _listArea(stack()),
      _displayGroup(stack()->named("displayGroup"))
{
    setDestructionPolicy(DestructionPolicy::Never);
    setContent(column({_filterArea, grow(adaptive({grow(_listArea), grow(_displayGroup)}))})
                   ->background(Theme::VIEWPORT));
}

void ViewerViewMaxi2::setContentType(const QString& type)
{
    // A repeated type or one outside the three known names ends here, without a new layout or an
    // event.
    if (type == _contentType || !confirmContentType(type))
        return;
    _contentType = type;
    if (isActive())
        arrange();
    bubbleEvent(this, ViewEvent::CONTENT_TYPE_CHANGE, type, type);
}

void ViewerViewMaxi2::arrange()
{
    // std::exchange stores the new type and returns the former one, so activating the screen again
    // with the same type keeps the widgets and their state. _arrangedType starts empty, which
    // makes the first call build.
    if (std::exchange(_arrangedType, _contentType) == _contentType)
        return;
    _filterArea->clear();
    _listArea->clear();
    // Cleared together with the area that held the list. While it is null, setStudyData() and
    // setStudyListStatus() just store their values, and makeStudyList() applies them.
    _studyList = nullptr;
    if (_contentType == STUDY) {
        _filterArea->add(makeFilterBar());
        _listArea->add(makeStudyList());
    } else if (_contentType == SERIES) {
        _listArea->add(makeSeriesList());
    }
    // "study" shows the list area alone, "series" shows both areas, and "image" shows the display
    // group alone.
    _listArea->setVisible(_contentType != IMAGE);
    _displayGroup->setVisible(_contentType != STUDY);
}

QWidget* ViewerViewMaxi2::makeFilterBar()
{
    auto* bar = new StudyFilteringGroup;
    bar->studyFilterChange.connect(this, [this, bar] {
        bubbleEvent(this, ViewEvent::STUDY_VIEW_FILTER_CHANGED, {},
                    bar->studyModeFilterGroup().selectedValue());
    });
    return bar;
}

QWidget* ViewerViewMaxi2::makeStudyList()
{
    _studyList = makeList<StudyPtr, StudyListMaxiRenderer>();
    _studyList->setUseVirtualLayout(true);
    _studyList->setListData(_studyData);
    // With no status stored yet, the new list keeps the state it was created with.
    if (!_studyListStatus.isEmpty())
        _studyList->setStatus(_studyListStatus, _studyListDescription);
    return _studyList;
}

QWidget* ViewerViewMaxi2::makeSeriesList()
{
    auto* list = makeList<ListItemSeriePtr, SeriesListRenderer>();
    list->setStatus(Status::COMPLETE, "SERIES LIST");
    return list;
}

void ViewerViewMaxi2::setStudyData(CollectionPtr<StudyPtr> studies)
{
    _studyData = std::move(studies);
    if (_studyList)
        _studyList->setListData(_studyData);
}

void ViewerViewMaxi2::setStudyListStatus(const QString& status, const QString& description)
{
    if (std::exchange(_studyListStatus, status) == status)
        return;
    _studyListDescription = description;
    if (_studyList)
        _studyList->setStatus(status, description);
}

void ViewerViewMaxi2::showAlert(const QString& text, const QString& title)
{
    auto* alert = new Alert(text, title);
    alert->setMinimumSize(ALERT_SIZE * Theme::scale());
    alert->open(this, true);
}
