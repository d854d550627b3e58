#pragma once

#include "objects/list/DICOMList.h"
#include "views/core/TypedView.h"
#include "views/viewer/maxi/IViewerViewMaxi.h"

class StudyFilteringGroup;

namespace ViewerContentType {
inline constexpr Word STUDY{"study"};
inline constexpr Word SERIES{"series"};
inline constexpr Word IMAGE{"image"};

inline bool confirmContentType(const QString& type)
{
    return type == STUDY || type == SERIES || type == IMAGE;
}
} // namespace ViewerContentType

/// A prototype of the tablet viewer, which nothing opens. It lists the studies; its series list and
/// its image area stay empty.
class ViewerViewMaxi2 : public TypedView, public IAlertView, public IViewerViewMaxi {
public:
    static constexpr Word TYPE{"ViewerViewMaxi2"};

    ViewerViewMaxi2();

    QString contentType() const override { return _contentType; }
    /// Raises CONTENT_TYPE_CHANGE at once; the layout follows while the screen is active.
    void setContentType(const QString& type) override;
    CollectionPtr<StudyPtr> studyData() const override { return _studyData; }
    void setStudyData(CollectionPtr<StudyPtr> studies) override;
    void setStudyListStatus(const QString& status, const QString& description) override;

    void showAlert(const QString& text = {}, const QString& title = {}) override;

private:
    void onActivate() override { arrange(); }
    void arrange();
    QWidget* makeFilterBar();
    QWidget* makeStudyList();
    static QWidget* makeSeriesList();

    Box* _filterArea;
    Box* _listArea;
    Box* _displayGroup;
    DICOMDataList<StudyPtr>* _studyList = nullptr;
    QString _contentType = ViewerContentType::STUDY;
    QString _arrangedType;
    CollectionPtr<StudyPtr> _studyData;
    QString _studyListStatus;
    QString _studyListDescription;
};
