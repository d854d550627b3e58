// The my-patients screens whose completed patients come from a patient list: the current ones, with
// filters and moves, and the tablet's second generation.
#pragma once

#include "views/mypatients/IntervalLayouts.h"

class PatientFilterBar;
class ResultStatusLine;

/// Adds to a layout the filters of both lists, whose bars show in the group's contents only.
template <class Layout>
class FilteringView : public Layout,
                      public IMyImportView2,
                      public ISchedulingView2,
                      public IUserClient,
                      public IDemoView {
public:
    PatientListPtr myImportData() const override { return _myImportData; }
    // Null empties the completed rows; the pointer already held is ignored.
    void setMyImportData(const PatientListPtr& list) override;
    void setSchedulingData(const PatientListPtr& list) override;

    // The four filter properties have no fields here. Each reads and writes its bar, so the user's
    // choice and the caller's cannot drift apart.
    QString myImportGroupFilter() const override;
    void setMyImportGroupFilter(const QString& group) override;
    QString myImportRPFilter() const override;
    void setMyImportRPFilter(const QString& physician) override;
    QString schedulingGroupFilter() const override;
    void setSchedulingGroupFilter(const QString& group) override;
    QString schedulingRPFilter() const override;
    void setSchedulingRPFilter(const QString& physician) override;

    QStringList connectIds() const override { return _connectIds; }
    // Stored only. The ids take effect when a new list is offered to a bar, so set them before the
    // lists.
    void setConnectIds(const QStringList& ids) override { _connectIds = ids; }
    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

protected:
    explicit FilteringView(Word type);

    // Resets both bars after the layout has switched.
    void updateContentType() override;
    /// Gives both lists their plain or their anonymised rows.
    virtual void chooseRows() = 0;
    void askToMoveTicked(const Collection<FoundStudyPtr>& shown);

    PatientFilterBar* const _completedFilters;
    PatientFilterBar* const _scheduledFilters;

private:
    PatientListPtr _myImportData;
    QStringList _connectIds;
    // chooseRows first runs when this turns true; until then the rows are those the constructors
    // set up, such as completed(false) in MyPatientsViewMaxi3.
    bool _demo = false;
};

// Keeps each including file from instantiating the members itself; the shared copy comes from the
// source file.
extern template class FilteringView<TabletIntervalView>;
extern template class FilteringView<PhoneIntervalView>;

class MyPatientsViewMaxi3 : public FilteringView<TabletIntervalView> {
public:
    // Static and constexpr, so it can be handed to the base constructor before the object's own
    // members exist.
    static constexpr Word TYPE{"MyPatientsViewMaxi3"};

    MyPatientsViewMaxi3();

    QString lastAction() const override { return _lastAction; }
    void setFindStatus(const QString& status, const std::optional<QString>& description) override;
    void setMoveStatus(const QString& state, const QString& description) override;
    // Its grids sort by their headers.
    QString listSorting() const override { return {}; }
    void setListSorting(const QString&) override {}

private:
    void showState() override;
    void chooseRows() override;
    void askToMove() override;

    QString _lastAction;
    // The latest state from either a find or a move; showState derives the move button and the
    // completed bar from it.
    QString _studiesBlockState;
    // Has to stay above _completedBlock: members are initialised in declaration order, and the
    // block is built around the grid.
    DataGrid<FoundStudyPtr>* _completedGrid;
    StatusBlock* _completedBlock;
    Button* _moveButton = makeMoveButton();
};

class MyPatientsViewMini2 : public FilteringView<PhoneIntervalView> {
public:
    static constexpr Word TYPE{"MyPatientsViewMini2"};

    MyPatientsViewMini2();

    // The field is inherited here, while the tablet screens in this header declare their own.
    QString lastAction() const override { return _lastAction; }
    void setFindStatus(const QString& status, const std::optional<QString>& description) override;
    void setMoveStatus(const QString& state, const QString& description) override;

private:
    void showState() override;
    void chooseRows() override;
    void askToMove() override { askToMoveTicked(*_completed); }
};

/// The completed rows stay in sight whatever the status line says.
class SecondGenerationView : public TabletIntervalView, public IMyImportView2 {
public:
    QString lastAction() const override { return _lastAction; }
    void setFindStatus(const QString& status, const std::optional<QString>& description) override;
    void setMoveStatus(const QString& state, const QString& description) override;
    PatientListPtr myImportData() const override { return _myImportData; }
    void setMyImportData(const PatientListPtr& list) override;

protected:
    // `ofGroup` affects the navigation alone: true titles the screen "My Group", false adds a
    // button that raises MY_GROUP.
    SecondGenerationView(Word type, bool ofGroup);

private:
    QString _lastAction;
    // Kept to recognise a repeated list and to answer the getter; the rows on show live in
    // _completed.
    PatientListPtr _myImportData;
    ResultStatusLine* _statusLine;
};

class MyPatientsViewMaxi2 : public SecondGenerationView {
public:
    static constexpr Word TYPE{"MyPatientsViewMaxi2"};
    MyPatientsViewMaxi2() : SecondGenerationView(TYPE, false) {}
};

// Differs from MyPatientsViewMaxi2 only in its type and in passing true for the group.
class MyGroupViewMaxi : public SecondGenerationView {
public:
    static constexpr Word TYPE{"MyGroupViewMaxi"};
    MyGroupViewMaxi() : SecondGenerationView(TYPE, true) {}
};
