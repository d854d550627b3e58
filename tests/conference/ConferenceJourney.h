// A signed-in client and the steps of a conference. "demo" owns the groups 41 to 43 and is invited
// to 44; "okafor" the other way round.
#pragma once

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "records/conference/SyncMessage.h"
#include "standin/MediaServer.h"
#include "support/ViewerJourney.h"

namespace Session {
inline constexpr Word TWO_STUDIES{"41"};
inline constexpr Word ONE_STUDY{"42"};
inline constexpr Word EMPTY{"43"};
inline constexpr Word SHARED{"44"};
} // namespace Session

inline void PrintTo(const AmfValue& value, std::ostream* out)
{
    *out << "{type " << int(value.type()) << ", " << value.toString() << ", " << value.toNumber();
    for (const auto& [name, member] : value.members())
        *out << ' ' << name << '=' << testing::PrintToString(member);
    *out << '}';
}

class ConferenceJourney : public DeviceJourney {
protected:
    static constexpr int TICK = 250;

    static MediaConnectorProxy& connector() { return *app().mediaConnector(); }
    static DICOMLibrary& library() { return *app().dicomLibrary(); }
    static ToolsProxyBase& tools() { return *app().getToolProxy(); }
    standin::MediaServer& media() { return server.media(); }

    /// Signs in, and waits for the studies and the groups.
    void arrive(const Device& device, const QString& user = "demo")
    {
        Journey::start(device);
        signIn(user);
        send(GroupNotification::LOAD_GROUP_LIST);
        waitUntil([] { return app().getGroupProxy()->status() == Status::COMPLETE; });
        waitForStudies();
    }

    static void waitForStudies()
    {
        waitUntil([] { return library().getStudiesLoadingStatus() == Status::COMPLETE; });
    }

    static GroupPtr group(const QString& id)
    {
        const GroupPtr own = app().getGroupProxy()->getGroupByIdAndGroupMode(id, GroupMode::OWN);
        return own ? own : app().getGroupProxy()->getGroupByIdAndGroupMode(id, GroupMode::SHARED);
    }

    /// Joins as the group lists do, and waits until the server has let the user in.
    void join(const QString& id)
    {
        send(MediaNotification::CONNECT_TO_GROUP, group(id));
        ConferenceNavigation::pushConference();
        waitUntilJoined();
        waitForStudies();
    }

    static void waitUntilJoined()
    {
        waitUntil([] { return !connector().connectionId().isEmpty(); }, "the list of ids");
    }

    /// A scripted participant of the joined room, once the client knows its name.
    QString admit(const QString& name, Word type = UserType::STANDARD_USER, bool video = false)
    {
        QString id =
            media().addColleague({connector().lastConnectedGroup()->serverName, name, type, video});
        waitUntil([&] {
            const UserNetPtr user = connector().findUserInfoById(id);
            return user && user->userName.get() == name;
        });
        return id;
    }

    /// Returns once the client has handled the call, and the server all that the client sent.
    void callClient(const QString& name, const AmfArray& arguments = {})
    {
        media().call(connector().connectionId(), name, arguments);
        catchUp();
    }

    void receive(const QString& senderId, AmfMembers message)
    {
        media().post(senderId, std::move(message));
        catchUp();
    }

    /// A round trip that leaves no trace among the posted messages.
    void catchUp()
    {
        bool arrived = false;
        const Subscription watching =
            app().listen(MediaNotification::NEW_MESSAGE_POSTED, [&](const SyncMessage& message) {
                arrived = arrived || message.values.contains("fence");
            });
        media().call(connector().connectionId(), "newMessagePosted",
                     {AmfValue::object({{"fence", true}})});
        waitUntil([&] { return arrived; });
        const auto requests = media().calls("usersDataRequest").size();
        connector().userDataRequest();
        waitUntil([&] { return media().calls("usersDataRequest").size() > requests; });
    }

    /// What the client has posted since the last time of asking.
    AmfArray takePosted()
    {
        catchUp();
        AmfArray messages = media().messages();
        media().forgetCalls();
        return messages;
    }

    static QString offeredStudies()
    {
        QStringList ids;
        for (const StudyPtr& study : library().getStudiesInformationList())
            ids << study->nodeID;
        ids.sort();
        return ids.join(' ');
    }
};

/// Runs for the tablet alone, where the layout makes no difference.
#define ON_TABLET(Suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(TABLET), testing::PrintToStringParamName())
