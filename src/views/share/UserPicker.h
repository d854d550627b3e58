// The panels in which users are found by name and ticked, in their two arrangements.
#pragma once

#include "platform/base/Word.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggles.h"
#include "services/sharing/UserSelection.h"

class IUserSearcher;
class Label;
class TextInput;
template <class T>
class List;
template <class T>
struct RowFactory;

/// The ticks last across searches. A search that fails leaves the rows as they were, and says why
/// above them; one that finds nobody says so.
class UserPicker : public Box {
public:
    ~UserPicker() override;

    const QString& searchURI() const { return _searchURI; }
    void setSearchURI(const QString& address);
    /// Milliseconds from the last keystroke to the search.
    int searchDelay() const { return _searchDelay; }
    void setSearchDelay(int milliseconds);

    /// New records, in the order of ticking.
    std::vector<UserPtr> selectedUserList() const;
    void setSelectedUserList(const std::vector<UserPtr>& users);
    QString getSelectedUsersUIDString(const QString& separator = ",") const;
    /// Clears the names, the results and the selection.
    virtual void reset();

    /// Puts a button of the host at the end of the panel's last line.
    void addButton(Button* button);

protected:
    UserPicker();

    static List<UserRowPtr>* makeList(const QString& name, const CollectionPtr<UserRowPtr>& rows);
    /// The list together with the busy indicator that replaces it during a search.
    QWidget* resultsArea(List<UserRowPtr>* list);
    /// The prompts of the first generation, which vanish while their input has the focus.
    void useFilterPrompts();

    virtual void onSearcherStatus(const QString& status);
    void showEvent(QShowEvent*) override;

    UserSelection _selection;
    Box* _nameInputs;
    Box* _buttons;

private:
    void createSearcher();
    void destructSearcher();
    void search();

    QString _searchURI;
    int _searchDelay = 750;
    std::unique_ptr<IUserSearcher> _searcher;
    Subscription _searcherStatus;
    Subscription _hostLeaves;
    TextInput* _firstNameInput;
    TextInput* _lastNameInput;
    Label* _failureLabel;
    List<UserRowPtr>* _resultsList = nullptr;
    QWidget* _loadingGroup = nullptr;
};

/// The unticked results beside the selection.
class TwoListUserPicker : public UserPicker {
protected:
    explicit TwoListUserPicker(const RowFactory<UserRowPtr>& rows);
};

/// One list, which a switch points at the results or at the selection.
class OneListUserPicker : public UserPicker {
public:
    static constexpr Word LIST_DATA_TYPE_SELECTED{"selected"};

    /// The value of the switch.
    QString listDataType() const { return _switch.selectedValue(); }

protected:
    explicit OneListUserPicker(Word resultsValue);

    void onSearcherStatus(const QString& status) override;
    void showResults();

private:
    void updateListSource();

    Word _resultsValue;
    RadioGroup _switch;
    List<UserRowPtr>* _list;
};
