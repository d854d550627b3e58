#pragma once

#include "services/groups/NetGroupService.h"
#include "views/core/IViewSwitcher.h"
#include "views/core/ScreenContracts.h"
#include "views/groups/GroupContracts.h"
#include "views/groups/GroupForm.h"

/// A `Screen` that answers the form's part of its `Contract` from a `GroupForm`.
template <class Screen, class Contract>
class GroupFormScreen : public Screen, public Contract, public IDemoView {
public:
    QString searchServiceURL() const override { return _form->searchServiceURL(); }
    void setSearchServiceURL(const QString& address) override
    {
        _form->setSearchServiceURL(address);
    }
    const StudyList& studyList() const override { return _form->studyList(); }
    void setStudyList(const StudyList& studies) override { _form->setStudyList(studies); }
    QString groupTitle() const override { return _form->title(); }

    bool isDemo() const override { return _form->isDemo(); }
    void setDemo(bool demo) override { _form->setDemo(demo); }

protected:
    using Screen::Screen;

    QString chosenUserIDs() const
    {
        return NetGroupService::uidsOf(_form->chosenUsers()).join(',');
    }
    QString chosenStudyIDs() const
    {
        return NetGroupService::nodeIDsOf(_form->chosenStudies()).join(',');
    }

    /// A screen opened on a group starts with that group's studies.
    void onCreationComplete() override
    {
        if (const GroupPtr group = this->data().template value<GroupPtr>())
            _form->chooseStudies(group->studyList);
    }

    /// Set by the constructor of the final class.
    GroupForm* _form = nullptr;
};

/// The phone's variant of such a screen, whose form has tabs.
template <class Screen>
class TabbedGroupScreen : public Screen, public IViewSwitcher {
public:
    QString contentType() const override { return _tabs->contentType(); }
    void setContentType(const QString& contentType) override { _tabs->setContentType(contentType); }

protected:
    explicit TabbedGroupScreen(Word type) : Screen(type) { this->setForm(_tabs); }

private:
    GroupFormMini* _tabs = new GroupFormMini;
};
