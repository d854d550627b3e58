// What the generations of the my-patients screen have in common, whatever their layout.
#pragma once

#include "platform/base/Collection.h"
#include "platform/ui/Events.h"
#include "platform/ui/Toggles.h"
#include "records/core/Modes.h"
#include "services/mypatients/MyPatientsChoices.h"
#include "views/core/IViewSwitcher.h"
#include "views/core/TypedView.h"
#include "views/mypatients/MyPatientsContracts.h"

#include <QJsonObject>

class Box;
class SortCallout;
template <class T>
class List;

/// A screen with completed studies in an order of the user's choice.
class FoundStudiesView : public TypedView, public virtual ICompletedListChoices {
public:
    QString listSorting() const override { return _sorting; }
    void setListSorting(const QString& sorting) override;
    QString myImportTimeInterval() const override { return {}; }
    void setMyImportTimeInterval(const QString&) override {}

protected:
    using TypedView::TypedView;

    template <class Data>
    std::function<void()> raising(Event<Data> event)
    {
        return [this, event] { dispatchEvent(this, event); };
    }
    /// Has the screen's order and the callout follow each other.
    SortCallout* sortBy(SortCallout* callout);
    List<FoundStudyPtr>* makeCompletedList();
    /// The tablet's list, whose rows are cards.
    QWidget* makeResultList();
    /// The tablet's sort button, which names the order.
    QWidget* makeSortButton();
    Button* makeMoveButton();
    /// The ticked studies, unless a screen says which rows it means.
    virtual void askToMove();

    const CollectionPtr<FoundStudyPtr> _completed = makeCollection<FoundStudyPtr>();

private:
    QString _sorting = StudySorting::DEFAULT;
    SortCallout* _sortCallout = nullptr;
};

/// One choice among six intervals decides between the completed and the scheduled patients.
class IntervalView : public FoundStudiesView, public IViewSwitcher, public virtual ISchedulingView {
public:
    static constexpr Word MY_PAT_MY_GROUP_UMBR_LBL{"My Patients/Group Patients"};

    QString contentType() const override { return _contentType; }
    void setContentType(const QString& contentType) override;
    QString myImportTimeInterval() const override { return intervalOf(ListKind::Completed); }
    void setMyImportTimeInterval(const QString& interval) override;
    QString schedulingTimeInterval() const override { return intervalOf(ListKind::Scheduled); }
    void setSchedulingTimeInterval(const QString& interval) override;
    QString getSchedulingStatus() const override { return _scheduledStatus.status; }
    void setSchedulingStatus(const QString& status, const QString& description) override;
    PatientListPtr schedulingData() const override { return _schedulingData; }
    void setSchedulingData(const PatientListPtr& list) override;

protected:
    /// Only a screen that starts on the group's menu knows the contents of the group.
    IntervalView(Word type, const QString& contentType);

    void onCreationComplete() override { updateContentType(); }
    virtual void updateContentType();
    /// Brings the controls in line with the content, the interval and the statuses.
    virtual void showState() = 0;

    bool knowsGroups() const { return _knowsGroups; }
    ListContent content() const;
    ListInterval interval() const;
    /// The card with the three intervals of one kind.
    Box* makeIntervalCard(ListKind kind, bool upright);
    void reload();

    const CollectionPtr<QJsonObject> _scheduled = makeCollection<QJsonObject>();
    Status _scheduledStatus;

private:
    QString intervalOf(ListKind kind) const;
    void restoreInterval(ListKind kind, const QString& value);
    void ask(const ListInterval& interval);
    void switchTo(ListContent next);

    const bool _knowsGroups;
    QString _contentType;
    RadioGroup _sharedTimeIntervalButtonGroup;
    PatientListPtr _schedulingData;
};
