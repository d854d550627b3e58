#pragma once

#include "platform/ui/List.h"
#include "views/core/TypedView.h"
#include "views/worklists/WorklistEntry.h"

class Button;
class ChoiceButton;
class TextInput;
class WorklistStatusLine;

/// What the six worklist screens share: a list that the user filters and sorts, the ways to the
/// other lists, and the offer to search the archive for a name that is not there. A phone keeps the
/// filters in a panel that a button opens.
class PatientListView : public TypedView, public IDemoView {
public:
    static constexpr Word MY_PATIENTS{"My Patients"};
    static constexpr Word ALL_PHYSICIANS{"My Entire Group"};

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

protected:
    enum Kind { Reviewed, Completed, Scheduled };
    enum Family { Mini, Maxi };

    PatientListView(Word type, Kind kind, Family family);

    /// Filters and sort stay as they are, and so does the chosen physician if still offered.
    /// "My Patients" stands for `ownPhysician`, or without one for everybody.
    void setEntries(std::vector<WorklistEntryPtr> entries, std::optional<QString> ownPhysician,
                    const QStringList& otherPhysicians);
    /// The same for exams, whose rows name the physicians.
    void setExams(const StudyList& studies);

    QString listStatus() const;
    void setListStatus(const QString& status, const QString& description);
    /// Adds the status line and the reload button of a second source of rows.
    WorklistStatusLine* addSource(const QString& subject, const QString& caption,
                                  const QString& reloadInfo);

private:
    void makeChoosers();
    Box* makeNameFilter();
    Box* makeFilterBar();
    Box* makeFilterPanel();
    void fillActionBar();
    Button* makeReloadButton(const QString& caption, const QString& info);

    void applyNameFilter();
    void clearNameFilter();
    void offerArchiveSearch();
    void filterList();
    void setMenuOpened(bool opened);

    const Kind _kind;
    const bool _phone;
    bool _demo = false;
    CollectionPtr<WorklistEntryPtr> _entries;
    std::optional<QString> _ownPhysician;
    /// As they were when the name filter was last applied.
    QString _lastName;
    QString _firstName;

    List<WorklistEntryPtr>* _list;
    TextInput* _lastNameInput = nullptr;
    TextInput* _firstNameInput = nullptr;
    ChoiceButton* _physicianChooser = nullptr;
    ChoiceButton* _intervalChooser = nullptr;
    ChoiceButton* _sortChooser = nullptr;
    WorklistStatusLine* _statusLine;
    Box* _statusLines = nullptr;
    Box* _reloadButtons = nullptr;
    Box* _filters = nullptr;
    Button* _menuToggle = nullptr;
};
