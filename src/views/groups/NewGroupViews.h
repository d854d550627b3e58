// The screens on which a group is created, and from which it can then be joined.
#pragma once

#include "views/groups/GroupFormScreen.h"
#include "views/groups/GroupScreen.h"

class SearchUsersPanelMaxi;

class NewGroupView : public GroupFormScreen<GroupScreen, INewGroupView> {
public:
    QString selectedUserIDString() const override { return chosenUserIDs(); }
    QString selectedStudyIDString() const override { return chosenStudyIDs(); }
    StudyList selectedStudies() const override { return _form->chosenStudies(); }
    void setSelectedStudies(const StudyList& studies) override { _form->chooseStudies(studies); }
    void setStatus(const QString& status, const QString& information) override;

protected:
    explicit NewGroupView(Word type);

    void setForm(GroupForm* form);

private:
    void onBackButton();
};

class NewGroupViewMini2 : public TabbedGroupScreen<NewGroupView> {
public:
    static constexpr Word TYPE{"NewGroupViewMini2"};

    NewGroupViewMini2();
};

class NewGroupViewMaxi2 : public NewGroupView {
public:
    static constexpr Word TYPE{"NewGroupViewMaxi2"};

    NewGroupViewMaxi2();

    /// The picker's ticks, whether or not the summary has taken them over.
    StudyList selectedStudies() const override;

private:
    GroupFormMaxi* _summaryForm;
};

/// The older tablet screen, which knows no studies. Nothing opens it.
class NewGroupViewMaxi : public GroupScreen {
public:
    static constexpr Word TYPE{"NewGroupViewMaxi"};

    NewGroupViewMaxi();

    QString searchServiceURL() const;
    void setSearchServiceURL(const QString& address);
    QString groupTitle() const;
    QString selectedUserIDString() const;
    void setStatus(const QString& status, const QString& text) { showProgress(status, text); }

private:
    TextInput* _groupTitleTextInput;
    SearchUsersPanelMaxi* _searchUsersPanel;
};
