// How long a presenter's action takes to reach a viewer's screen. One process holds one client, so
// the way is measured in two overlapping halves, each with a bare connection at its other end and
// through the media server: together they may take 50 ms.
#include "bench/Budget.h"
#include "core/Main.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/base/Clock.h"
#include "platform/base/Convert.h"
#include "platform/media/MediaConnection.h"
#include "platform/ui/ViewNavigator.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/WaitingList.h"
#include "standin/Server.h"
#include "standin/SyntheticDevices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace {

// Longest wait for a single condition, not for a whole benchmark.
constexpr int PATIENCE_MS = 20'000;
constexpr int ROUNDS = 40;

// Handles events until the condition holds, testing it first, so one that is already met costs
// nothing. The loop polls without sleeping, which keeps waking up out of the measured time. A
// condition that never comes true ends the process instead of blocking the run.
void runUntil(const std::function<bool()>& done)
{
    for (const QDeadlineTimer deadline(PATIENCE_MS); !done(); QCoreApplication::processEvents()) {
        if (deadline.hasExpired())
            qFatal("The conference has stalled");
    }
}

/// A client with its camera on and a CT series in its viewer, and one other participant.
class Room {
public:
    // The order counts: the group list needs the sign-in, and the other participant needs the
    // room's name and a client that is already connected. The roles are opposite: a presenting
    // client opens its own group and meets a standard user, a following one opens a shared group
    // and meets a super user.
    explicit Room(bool presenting) : _root(options())
    {
        MediaDevices::install(std::make_shared<standin::SyntheticDevices>());
        signIn();
        const auto mode = presenting ? GroupMode::OWN : GroupMode::SHARED;
        const GroupPtr group = app().getGroupProxy()->getGroupList(mode)->at(0);
        _room = group->serverName;
        Notifier::sendNotification(MediaNotification::CONNECT_TO_GROUP, group);
        runUntil([] { return !app().mediaConnector()->connectionId().isEmpty(); });
        admitOther(presenting ? UserType::STANDARD_USER : UserType::SUPER_USER);
        openSeries(group->studyList.front()->nodeID);
    }

    // Speaks as the other participant. The message is an object with a single key, which tells the
    // client what has changed.
    void post(const char* key, const AmfValue& value)
    {
        _other.call("postMessageInGroup", {AmfValue::object({{key, value}}), _room});
    }

    /// Until the other participant has a message with this key.
    void awaitMessage(const QString& key)
    {
        // remove() succeeds only if the key was there and takes it out, so each round needs a
        // message of its own. Equal keys that arrive before the call count as one.
        runUntil([&] { return _heard.remove(key); });
    }

    /// Until the client has painted the state that `applied` waits for.
    void awaitPicture(const std::function<bool()>& applied)
    {
        runUntil(applied);
        // Painting belongs to the measured time; without it, a round would end when the state has
        // changed but nothing is on screen yet.
        _root.stage().repaint();
    }

    // Declared before _root, so it exists before the application is built and is destroyed after
    // it.
    ManualClock clock;
    SeriesPtr series;

private:
    LaunchOptions options() const
    {
        LaunchOptions options = LaunchOptions::parse(_server.clientArguments());
        options.storage = _storage.path();
        return options;
    }

    void signIn()
    {
        runUntil([this] { return _root.navigator().activeView() != nullptr; });
        app().getUserDataProxy()->setTermsAccepted(true);
        Notifier::sendNotification(LoginNotification::LOGIN_COMMAND, {"demo", md5Hex("demo")});
        runUntil([] { return app().getUserDataProxy()->isLoggedIn(); });
        Notifier::sendNotification(GroupNotification::LOAD_GROUP_LIST);
        runUntil([] { return app().getGroupProxy()->status() == Status::COMPLETE; });
    }

    void admitOther(Word type)
    {
        // The handler is set before connecting, so that no early message is missed. It keeps only
        // the keys, as the benchmarks wait for a kind of message and not for its value.
        _other.onCall("newMessagePosted", [this](const AmfArray& arguments) {
            for (const auto& [key, value] : arguments.at(0).members())
                _heard << key;
        });
        _other.connect("rtmp://velto.example/NorbelCommunicationServer", {_room, type});
        runUntil([this] { return _other.isConnected(); });
        _other.call("getIDList");
        MediaConnectorProxy* connector = app().mediaConnector();
        // The client has to list the newcomer before its data can be set. Taking the first entry
        // works because the room holds one other participant.
        runUntil([=] { return !connector->userList()->isEmpty(); });
        connector->updateRemoteUserData(UserDataService::getUserDataObject("other", type),
                                        connector->userList()->at(0)->id);
    }

    void openSeries(const QString& nodeID)
    {
        // The group's study may reach the library later than the group list, so selecting it has
        // to wait.
        runUntil([&] { return app().dicomLibrary()->getStudyInformation(nodeID) != nullptr; });
        Notifier::sendNotification(SelectNotification::SELECT_STUDY, {nodeID});
        series = app().dicomLibrary()->getSelectedSeries("0");
        Notifier::sendNotification(DataNotification::LOAD_IMAGES, {nodeID, series->id});
        Notifier::sendNotification(ViewNotification::OPEN_VIEWER);
        runUntil([this] { return series->status.get() == Status::COMPLETE; });
        // Opening the series can cause messages of its own. Dropping what was heard so far keeps
        // them from ending the first round early.
        _heard.clear();
    }

    // The server and the storage must stay above _root: options() reads both while _root is being
    // constructed.
    standin::Server _server;
    QTemporaryDir _storage;
    Main _root;
    MediaConnection _other;
    QString _room;
    QSet<QString> _heard;
};

// The room is set up before the loop, so a round covers only the step to the next image and the
// message's way to the other participant.
void presentImage(benchmark::State& state)
{
    Room room(true);
    for (auto _ : state) {
        app().dicomLibrary()->nextLoadedImageInCurrentSession("0");
        room.awaitMessage("image");
    }
}

void followImage(benchmark::State& state)
{
    Room room(false);
    const auto& images = *room.series->loadedImagesInfoList;
    // The index grows before use, so three images are taken in the order 1, 2, 0, 1. Each round
    // thus asks for another image than the one before, and the wait cannot be over before the
    // message arrives.
    for (int index = 0; auto _ : state) {
        const ImagePtr image = images.at(++index % images.size());
        room.post("image", ImageService::getImageObject(image->id, image->parentSerieID,
                                                        image->parentStudyNodeID));
        room.awaitPicture(
            [&] { return app().dicomLibrary()->getSelectedLoadedImage("0") == image; });
    }
}

void presentDrag(benchmark::State& state)
{
    Room room(true);
    for (auto _ : state) {
        app().getToolProxy()->setDeltaXYShift({1, 0});
        // Moves the manual clock past the waiting list's delay at once, so that the delay takes no
        // real time in the measurement.
        room.clock.advance(WaitingList::DEFAULT_DELAY);
        room.awaitMessage("xyShift");
    }
}

void followDrag(benchmark::State& state)
{
    Room room(false);
    for (int x = 0; auto _ : state) {
        // Sends a new total each round, "1|0", then "2|0", so that the state left by the previous
        // round cannot satisfy the wait.
        room.post("xyShift", QString("%1|0").arg(++x));
        room.awaitPicture([&] { return app().getToolProxy()->getXYShift().x() == x; });
    }
}

// Real time is measured because much of a round is spent waiting for the server, which processor
// time would leave out.
BENCHMARK(presentImage)->UseRealTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
BENCHMARK(followImage)->UseRealTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
BENCHMARK(presentDrag)->UseRealTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
BENCHMARK(followDrag)->UseRealTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
// Against a baseline of one second, 0.025 allows 25 ms for each half, and a presenting and a
// following half together stay within 50 ms.
const Budget budgets[] = {{"presentImage", "oneSecond", 0.025},
                          {"followImage", "oneSecond", 0.025},
                          {"presentDrag", "oneSecond", 0.025},
                          {"followDrag", "oneSecond", 0.025}};

} // namespace
