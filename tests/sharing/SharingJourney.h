// The steps that the sharing journeys have in common.
#pragma once

#include "support/ViewerJourney.h"
#include "views/share/ShareStudyViewBase.h"
#include "views/share/UserRows.h"

class SharingJourney : public DeviceJourney {
protected:
    void SetUp() override
    {
        start();
        signIn();
    }

    // Takes the study from the library, so a user must be signed in, which SetUp() sees to.
    void openShareScreen(const QString& nodeID = Exam::CT)
    {
        send(ViewNotification::OPEN_SHARE_STUDY, {libraryStudy(nodeID)});
    }

    // Looks the view up on each call. Call it again after reopening the screen instead of keeping
    // the reference.
    ShareStudyViewBase& screen() const { return *waitFor<ShareStudyViewBase>(); }

    /// From "Select users" to the list of levels.
    static void pick(const QStringList& names)
    {
        // Tapping toggles, so a name already chosen is taken out. Nothing is sent until the caller
        // saves.
        tap("Select users");
        tap("Search");
        for (const QString& name : names)
            tap(name);
        tap("Done");
    }

    static QWidget* levelRow(int index) { return findAll<SharedUserListRenderer>().at(index); }

    /// "12:full 14:report"
    QString levels() const
    {
        QStringList texts;
        for (const SharedUserPtr& entry : *screen().userList())
            texts << entry->user->uid + ':' + entry->shareType.get();
        return texts.join(' ');
    }
};
