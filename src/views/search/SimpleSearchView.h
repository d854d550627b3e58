// The simple archive search: a form, a wait, the sorted results or a failure. Its data, if any, is
// a `QRetrievePtr` with the names to fill in.
#pragma once

#include "platform/ui/List.h"
#include "records/search/QRetrieveData.h"
#include "views/core/TypedView.h"
#include "views/search/ISimpleSearchView.h"
#include "views/search/SearchControls.h"

class TextInput;

// Holds the form's values and the state of the search, and tells the outside about user actions
// through events. Subclasses add only the layout. The list, the total and the status are set
// separately, and setting the list does not by itself bring up the results panel: that takes the
// status COMPLETE.
class SimpleSearchView : public TypedView, public ISimpleSearchView, public IDemoView {
public:
    QString firstName() const override;
    void setFirstName(const QString& name) override;
    QString lastName() const override;
    void setLastName(const QString& name) override;
    QString patientDOB() const override { return _patientDOB; }
    // An empty date clears the field and brings back its prompt.
    void setPatientDOB(const QString& date) override;
    QString patientID() const override;
    void setPatientID(const QString& id) override;
    QString accessionNumber() const override;
    void setAccessionNumber(const QString& number) override;
    // Readers must handle two forms of "no limit": an empty optional, and an interval with two
    // empty dates after CUSTOM is chosen.
    std::optional<TimeInterval> timeInterval() const override { return _timeInterval; }
    void setTimeInterval(const std::optional<TimeInterval>& interval) override;

    QString searchStatus() const override { return _status; }
    // The description is used only with ERROR_REQUEST.
    void setSearchStatus(const QString& status, const QString& description = {}) override;
    const std::optional<StudyList>& searchListData() const override { return _studies; }
    void setSearchListData(std::optional<StudyList> studies) override;
    int foundCount() const override { return _foundCount; }
    // The number of studies found in all, which may exceed the size of the list.
    void setFoundCount(int count) override;

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

protected:
    explicit SimpleSearchView(Word type);

    // A subclass arranges these and hands the result to setForm.
    Box* patientFields() const;
    // Call once; the buttons belong to the one group behind `timeInterval`.
    Widgets dateChoices();
    // Makes a new button at each call, so a form may hold several.
    Button* submitButton(const QString& caption = "Search");
    // Call at the end of a subclass's constructor; until then there is no panel for the status
    // NONE.
    void setForm(QWidget* form);

private:
    // Runs from the member initialisers below, before most members exist, so it must not read any
    // of them.
    TextInput* input(const QString& prompt);
    QWidget* sortButton();
    QString labelOf(const StudyPtr& study) const;
    void showCount();

    TextInput* _lastName = input("Patient Last Name");
    TextInput* _firstName = input("Patient First Name");
    TextInput* _mrn = input("Medical Record # (MRN)");
    TextInput* _accessionNumber = input("Accession Number");
    Button* _birthDate;
    RadioGroup _dateChoice;
    DatePicker _datePicker{this};
    List<StudyPtr>* _list = new List<StudyPtr>;
    Label* _errorLabel;
    /// Says so when the archives hold more than the list.
    Label* _countLabel;
    Box* _countBar;
    Box* _results;
    // Null until `setForm`.
    QWidget* _form = nullptr;
    Box* _loadingGroup;
    Box* _errorGroup;
    Box* _panels;

    QString _patientDOB;
    std::optional<TimeInterval> _timeInterval;
    // Matches the form that `setForm` shows first.
    QString _status = QRProxyState::NONE;
    std::optional<StudyList> _studies;
    int _foundCount = 0;
    // The list displays this collection. New studies replace its source and the sort button sets
    // its order.
    CollectionPtr<StudyPtr> _sorted = makeCollection<StudyPtr>();
    bool _demo = false;
};

// Rearranges itself when the screen is turned.
class SimpleSearchViewMini : public SimpleSearchView {
public:
    static constexpr Word TYPE{"SimpleSearchViewMini"};
    SimpleSearchViewMini();
};

// Keeps one arrangement in both orientations.
class SimpleSearchViewMaxi : public SimpleSearchView {
public:
    static constexpr Word TYPE{"SimpleSearchViewMaxi"};
    SimpleSearchViewMaxi();
};
