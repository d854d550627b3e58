// The form of the new-group and edit-group screens: a title, the chosen studies and the chosen
// users.
#pragma once

#include "platform/ui/Layout.h"
#include "records/groups/GroupInfo.h"

class Button;
class SearchUserPanel2;
class SelectStudyPanel2;
class TextInput;
template <class T>
class List;

class GroupForm : public Box {
public:
    QString title() const;
    /// What a save sends.
    StudyList chosenStudies() const;
    std::vector<UserPtr> chosenUsers() const;

    const QString& searchServiceURL() const { return _searchServiceURL; }
    virtual void setSearchServiceURL(const QString& address) { _searchServiceURL = address; }
    /// The studies to choose from.
    const StudyList& studyList() const { return _studyList; }
    virtual void setStudyList(const StudyList& studies) { _studyList = studies; }
    bool isDemo() const { return _demo; }
    virtual void setDemo(bool demo);

    /// Chooses those of the studies that are offered.
    virtual void chooseStudies(const StudyList& studies) = 0;
    /// Replaces all that the user has entered.
    virtual void showGroup(const BasicGroupInfo& group);
    /// Leaves a picker that stands in the form's place; false when none does.
    virtual bool leavePicker() { return false; }
    /// Clears what was typed into and found by a user search that the form keeps.
    virtual void resetUserSearch() {}

protected:
    GroupForm();

    List<StudyPtr>* const _addedStudiesList;
    List<UserPtr>* const _sharedUserList;

private:
    TextInput* _groupTitleTextInput;
    QString _searchServiceURL;
    StudyList _studyList;
    bool _demo = false;
};

/// Two tabs, whose content is picked in pop-ups.
class GroupFormMini : public GroupForm {
public:
    GroupFormMini();

    /// The tab: a `ContentType` word.
    const QString& contentType() const { return _contentType; }
    void setContentType(const QString& contentType);
    void chooseStudies(const StudyList& studies) override;

private:
    void pickStudies();
    void pickUsers();

    QString _contentType;
    Button* _showStudiesButton;
    Button* _showUsersButton;
    Button* _pickButton;
    Box* _lists;
};

/// A summary, which gives way to a picker until that is done.
class GroupFormMaxi : public GroupForm {
public:
    /// The buttons stand under the summary.
    explicit GroupFormMaxi(const Widgets& buttons);

    void setSearchServiceURL(const QString& address) override;
    void setStudyList(const StudyList& studies) override;
    void setDemo(bool demo) override;
    void chooseStudies(const StudyList& studies) override;
    void showGroup(const BasicGroupInfo& group) override;
    bool leavePicker() override;
    void resetUserSearch() override;

    SelectStudyPanel2* const selectStudyPanel;

private:
    QWidget* pickerPane(QWidget* picker, std::function<void()> takeChoice);
    QWidget* summaryOf(QWidget* list, const QString& caption, QWidget* picker);

    SearchUserPanel2* _searchUsersPanel;
    Box* _panes;
    QWidget* _netGroupSummaryGroup;
};
