// The steps that the group journeys have in common.
#pragma once

#include "core/model/conference/MediaConnectorProxy.h"
#include "platform/ui/TextInput.h"
#include "standin/GroupEndpoints.h"
#include "support/ViewerJourney.h"
#include "views/groups/GroupRows.h"

using standin::Fault;

class GroupJourney : public DeviceJourney {
protected:
    void SetUp() override
    {
        start();
        signIn();
        libraryStudy(Exam::CT);
    }

    static void openList() { tap("videoChatMenuItem"); }

    // Waits until a row with this title is there. The loop does not stop at a match, so among
    // equal titles the last row found is returned.
    static QWidget* rowOf(const QString& title)
    {
        QWidget* found = nullptr;
        waitUntil(
            [&] {
                for (auto* row : findAll<GroupListItemRendererMaxi2>())
                    found = row->item()->title.get() == title ? row : found;
                return found != nullptr;
            },
            title);
        return found;
    }

    // The tablet needs no switch, so there this does nothing and callers look for the shared row
    // at once.
    void showSharedGroups() const
    {
        if (isPhone()) {
            tap("Own or shared sessions");
            tap("Shared with me");
        }
    }

    /// Each changes the ticks of the named rows.
    void pickStudies(const QStringList& patients) const
    {
        if (isPhone())
            tap("Studies");
        tap("Select studies");
        for (const QString& patient : patients)
            tap(patient);
        tap(isPhone() ? "OK" : "Done");
    }

    void pickUsers(const QStringList& names) const
    {
        if (isPhone())
            tap("Users");
        tap("Select users");
        tap("Search");
        // This name shows that the search has answered, so the taps below do not come too early.
        waitUntil([] { return shows("Yui Nakamura"); });
        for (const QString& name : names)
            tap(name);
        tap("Done");
    }

    static QString typedTitle() { return waitFor<TextInput>("Session title")->text(); }

    /// "title|users|studies" of the last such request, once there are `count` of them.
    QString sent(const QString& path, int count = 1) const
    {
        // The wait needs the exact count, so one request too many keeps it from being met. For
        // title Round, user 13 and no study the result is "Round|13|".
        waitUntil([&] { return server.count(path) == count; }, path);
        const standin::Request request = server.last(path);
        return request["title"] + '|' + request["sharedUsers"] + '|' + request["sharedStudies"];
    }

    void expectConferenceOf(const QString& groupId) const
    {
        // The view alone would not tell which group was joined, so the id of the connector's last
        // group is compared too.
        waitForView(isPhone() ? "ConferenceViewMini" : "ConferenceViewMaxi");
        EXPECT_EQ(app().mediaConnector()->lastConnectedGroup()->id, groupId);
    }
};
