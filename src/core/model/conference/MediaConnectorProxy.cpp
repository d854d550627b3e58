/*
 * Runs one session at a time in a group's room on the media server. connectToGroup closes what was
 * running, settles the role and opens the connection; from then on the status events and the
 * server's calls, both wired up in the constructor, drive the state. The server's id list gives
 * the user an id, starts the own streams and fills the participant list. Failures and disconnects
 * pass through end, which tears everything down before it announces the new status. Outgoing
 * messages leave through post, either at once or by way of the waiting list.
 */
#include "core/model/conference/MediaConnectorProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/MediaNotification.h"
#include "platform/base/Convert.h"
#include "platform/media/MediaConnection.h"
#include "platform/media/MediaDevices.h"
#include "records/conference/Stream.h"
#include "records/groups/GroupInfo.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/WaitingList.h"

using namespace MediaNotification;

namespace {

// Counted in _sslRetries: one more attempt after a failed secure handshake, then the session ends
// with an error.
constexpr int MAX_SSL_RETRIES = 1;
constexpr int ECHO_PATH_MS = 128;
constexpr int SPEECH_QUALITY = 3;
constexpr Word AUDIO{"audioData_"};
constexpr Word VIDEO{"videoData_"};

/// The server may count its connections with numbers.
QString textOf(const AmfValue& value)
{
    return value.type() == AmfValue::Type::Number ? numberToText(value.toNumber())
                                                  : value.toString();
}

// Accepts null, because the own streams do not exist until the id list has arrived.
void dispose(const std::shared_ptr<Stream>& stream)
{
    if (stream)
        stream->close();
}

void disposeStreams(UserNetInfo& user)
{
    // Iterates over pointers so that the assignment reaches the user's own members. Whoever still
    // holds the record then finds null instead of a closed stream.
    for (auto* stream : {&user.aStream, &user.vStream}) {
        dispose(*stream);
        *stream = nullptr;
    }
}

QString typeChangeWarning(const QString& own, const QString& wanted)
{
    const auto quoted = [](const QString& type) {
        return "'" + UserType::getUserTypeDescription(type) + "'";
    };
    if (!UserType::confirmType(wanted)) {
        return "Server tries to change your user type from " + quoted(own) +
               " to unknown value: '" + wanted + "'.\nYour status will be changed to " +
               quoted(UserType::STANDARD_USER);
    }
    // A super user who is given another known type reads that the session already has one; a
    // standard user who is promoted reads "by server".
    const bool demoted = own == UserType::SUPER_USER && wanted != own;
    return "Your user type will be changed to " + quoted(wanted) +
           (demoted ? " because this session has already 'Super User'" : " by server");
}

} // namespace

MediaConnectorProxy::MediaConnectorProxy()
    : Proxy(NAME), _connection(std::make_unique<MediaConnection>()),
      _waitingList(std::make_unique<WaitingList>())
{
    _connectionStatus = _connection->statusChanged.connect(
        [this](const MediaStatus& status) { onConnectionStatus(status); });
    // Done once, since the same MediaConnection object serves every later open().
    takeServerCalls();
    _waitingList->onWaitingListStep = [this](const WaitingList::Cells& cells) {
        for (const WaitingListCell& cell : cells)
            post(cell.syncObject);
    };
}

// Defined here because the header only declares MediaConnection and WaitingList, and unique_ptr
// needs the complete types to delete them.
MediaConnectorProxy::~MediaConnectorProxy() = default;

// The connection

bool MediaConnectorProxy::isRunning() const
{
    return _status == NetworkStatus::CONNECTING || _status == NetworkStatus::CONNECTED;
}

void MediaConnectorProxy::connectToGroup(GroupPtr group, const std::function<void()>& onSameRole)
{
    if (group && group->id.isEmpty()) {
        // Otherwise a retry would lead into the room of some other group.
        _lastConnectedGroup.reset();
        return end(NetworkStatus::ERROR, "This session cannot be joined.");
    }
    // Closing comes before the group is replaced, so listeners told about the emptied user list
    // still find the previous group.
    close();
    if (group)
        _lastConnectedGroup = std::move(group);
    // Reached with null when nothing is remembered, for instance after endSession.
    if (!_lastConnectedGroup)
        return setStatus(NetworkStatus::DISCONNECTED, NetworkStatus::DISCONNECTED);

    const bool owns = _lastConnectedGroup->type == GroupMode::OWN;
    // The role must be settled before open(), which sends it to the server. close() leaves the
    // role alone, so moving from one foreign group straight to another keeps STANDARD_USER and
    // runs onSameRole, while a rejoin after an error starts from NONE and announces the change.
    if (const Word role = owns ? UserType::SUPER_USER : UserType::STANDARD_USER; role != _userType)
        setUserType(role);
    else if (onSameRole)
        onSameRole();
    open();
    setStatus(NetworkStatus::CONNECTING, NetworkStatus::CONNECTING);
}

void MediaConnectorProxy::disconnect()
{
    end(NetworkStatus::DISCONNECTED, NetworkStatus::DISCONNECTED);
}

void MediaConnectorProxy::endSession()
{
    disconnect();
    // Forgotten last; a later connectToGroup with null then has no room to return to.
    _lastConnectedGroup.reset();
}

void MediaConnectorProxy::open()
{
    // The retry in onConnectionStatus comes straight here, so the old streams and users have to be
    // cleared at this point too. This also resets the retry count, which that caller must restore.
    close();
    // Devices follow the remembered switches. They are opened before any own stream exists, and
    // catchIDList attaches them later.
    setUpMicrophone(_audioEnabled);
    setUpCamera(_videoEnabled);
    const bool secure = app().getApplicationBuildProxy()->useSSLSyncConnection;
    const AccessesModelProxy* accesses = app().getAccessesProxy();
    _connection->setProxyNegotiation(secure);
    // The group cannot be null here: connectToGroup has checked it, and each path that forgets the
    // group also closes, which drops a pending retry.
    _connection->connect(secure ? accesses->mediaServerRTMPSAddress()
                                : accesses->mediaServerAddress(),
                         {_lastConnectedGroup->serverName, _userType});
}

// Resets the session but neither the status nor the user type, which are left to the caller. The
// audio and video switches also stay, so open() can restore the devices.
void MediaConnectorProxy::close()
{
    _sslRetryPending = false;
    _sslRetries = 0;
    // The devices are released while the own streams still exist, so that they are detached from
    // them first.
    setUpCamera(false);
    setUpMicrophone(false);
    _connectionId.clear();
    dispose(std::exchange(_ownAudio, nullptr));
    dispose(std::exchange(_ownVideo, nullptr));
    // The participants' streams were created on the connection, so they are closed before it.
    removeAllUsers();
    _connection->close();
    _waitingList->stop();
}

void MediaConnectorProxy::end(Word status, const QString& information)
{
    // Teardown comes first so that listeners to the status find no streams or users left. The role
    // is cleared last, so they can still see which one the user had.
    close();
    setStatus(status, information);
    setUserType(UserType::NONE);
}

void MediaConnectorProxy::onConnectionStatus(const MediaStatus& status)
{
    switch (status.kind) {
    case MediaStatus::Succeeded:
        _connection->call("getAppVersion");
        // The answer is handled in catchIDList, so CONNECTED may be announced while the own id is
        // still empty.
        _connection->call("getIDList");
        _waitingList->start();
        return setStatus(NetworkStatus::CONNECTED, NetworkStatus::CONNECTED);
    case MediaStatus::SecureHandshakeFailed:
        // Only marks the retry; the reconnect waits for the Rejected, Failed or Closed status
        // below.
        _sslRetryPending = _sslRetries < MAX_SSL_RETRIES;
        return;
    case MediaStatus::IOError:
        return end(NetworkStatus::ERROR, "Connection IOError");
    case MediaStatus::SecurityError:
        return end(NetworkStatus::ERROR, "Connection security error");
    case MediaStatus::Rejected:
    case MediaStatus::Failed:
    case MediaStatus::Closed:
        if (!_sslRetryPending)
            return end(NetworkStatus::ERROR, status.code);
        // open() resets the counter through close(), so it is saved here and written back raised.
        // On the first handshake failure 0 < 1 allows a retry and the count becomes 1; on the
        // second 1 < 1 is false, and the next closing status ends the session.
        const int retries = _sslRetries;
        open();
        _sslRetries = retries + 1;
    }
}

void MediaConnectorProxy::takeServerCalls()
{
    _connection->onCall("onBWCheck", [](const AmfArray&) { return AmfValue(0); });
    for (const char* ignored : {"onBWDone", "catchMediaAppVersion"})
        _connection->onCall(ignored, [](const AmfArray&) {});

    // Drops calls whose first argument is absent or null, so the handlers can rely on a value. The
    // handler is copied into the callback because it must outlive this method.
    const auto take = [this](const char* name, std::function<void(const AmfValue&)> handler) {
        _connection->onCall(name, [handler](const AmfArray& arguments) {
            if (!arguments.empty() && !arguments.front().isNull())
                handler(arguments.front());
        });
    };
    take("catchIDList", [this](const AmfValue& ids) { catchIDList(ids); });
    take("newUserConnected", [this](const AmfValue& id) {
        addUser(textOf(id));
        sendNotification(USER_LIST_UPDATED);
        // Only fills an empty selection, so a newcomer does not displace the participant being
        // watched.
        if (!_selectedUser)
            selectFirstUser();
    });
    take("userDiconnected", [this](const AmfValue& id) {
        removeUser(textOf(id));
        sendNotification(USER_LIST_UPDATED);
    });
    take("changeUserStatus", [this](const AmfValue& type) { changeUserStatus(textOf(type)); });
    take("newMessagePosted", [](const AmfValue& record) {
        sendNotification(NEW_MESSAGE_POSTED, SyncMessage::fromRecord(record));
    });
    take("requestOfUserData",
         [](const AmfValue& id) { sendNotification(POST_FULL_SYNC_MESSAGE, textOf(id)); });
}

void MediaConnectorProxy::setStatus(Word status, const QString& information)
{
    // A repeated status is dropped together with its text, so the information of the first error
    // is the one that stays.
    if (status == _status)
        return;
    // The alert is for an established connection that breaks. A failed attempt goes from
    // CONNECTING to ERROR and only changes the status.
    if (_status == NetworkStatus::CONNECTED && status == NetworkStatus::ERROR)
        sendNotification(AlertNotification::ERROR,
                         "Connection was closed with error:\n" + information);
    _status = status;
    _information = information;
    sendNotification(MEDIA_CONNECTOR_STATUS_CHANGED, status);
}

void MediaConnectorProxy::setUserType(const QString& type)
{
    if (std::exchange(_userType, type) != type)
        sendNotification(USER_TYPE_CHANGED, type);
}

void MediaConnectorProxy::changeUserStatus(const QString& type)
{
    // Has to precede the change, since the text quotes the old type.
    sendNotification(AlertNotification::WARNING, typeChangeWarning(_userType, type));
    setUserType(UserType::confirmType(type) ? type : UserType::STANDARD_USER);
}

// The participants

void MediaConnectorProxy::catchIDList(const AmfValue& ids)
{
    // The first entry is the user's own id; without it the whole list is ignored.
    if (textOf(ids[0]).isEmpty())
        return;
    // Must be set before publishing, which builds the stream names from it, and before addUser,
    // which uses it to skip the user. From the ids 7, 3, 9 the user becomes 7, the list holds 3
    // and 9, and 3 is selected.
    _connectionId = textOf(ids[0]);
    sendNotification(CHANGE_NETWORK_USER_ID, _connectionId);
    _ownAudio = publish(AUDIO);
    _ownAudio->attachMicrophone(_microphone);
    _ownVideo = publish(VIDEO);
    _ownVideo->attachCamera(_camera);

    // A repeated list starts over instead of being merged with the old one.
    removeAllUsers();
    for (const AmfValue& id : ids.items())
        addUser(textOf(id));
    selectFirstUser();
    sendNotification(USER_LIST_UPDATED);
    // Posting the own state is pointless in an empty room.
    if (!_userList->isEmpty())
        sendNotification(POST_FULL_SYNC_MESSAGE);
    userDataRequest();
}

void MediaConnectorProxy::addUser(const QString& id)
{
    // Refusing empty ids keeps an empty search from matching anyone, which selectFirstUser relies
    // on.
    if (id.isEmpty() || id == _connectionId || findUserInfoById(id))
        return;
    const auto user = std::make_shared<UserNetInfo>();
    user->id = id;
    // Stands in until updateRemoteUserData brings the real name.
    user->userName = id;
    user->aStream = play(AUDIO, id);
    user->vStream = play(VIDEO, id);
    user->vStream->name = streamName(VIDEO, id);
    _userList->append(user);
}

void MediaConnectorProxy::removeUser(const QString& id)
{
    const UserNetPtr user = findUserInfoById(id);
    if (!user)
        return;
    disposeStreams(*user);
    // Removed before a new selection is made, or the one who left could be chosen again. The local
    // pointer keeps the record alive for the comparisons below.
    _userList->remove(user);
    if (user == _superUser)
        setSuperUser(nullptr);
    if (user == _selectedUser)
        selectFirstUser();
}

void MediaConnectorProxy::removeAllUsers()
{
    for (const UserNetPtr& user : _userList->items())
        disposeStreams(*user);
    // With the list empty, selectFirstUser selects nobody and tells the listeners so.
    _userList->clear();
    selectFirstUser();
    setSuperUser(nullptr);
    sendNotification(USER_LIST_UPDATED);
}

UserNetPtr MediaConnectorProxy::findUserInfoById(const QString& id) const
{
    const int index =
        _userList->indexWhere([&](const UserNetPtr& user) { return user->id.get() == id; });
    return index < 0 ? nullptr : _userList->at(index);
}

void MediaConnectorProxy::setSelectedUserById(const QString& id)
{
    // An unknown id clears the selection, and listeners are notified even if nothing changed.
    _selectedUser = findUserInfoById(id);
    sendNotification(USER_SELECTED, _selectedUser);
}

void MediaConnectorProxy::selectFirstUser()
{
    setSelectedUserById(_userList->isEmpty() ? QString() : _userList->at(0)->id.get());
}

// A participant's own word is the only evidence of its role that the protocol offers.
void MediaConnectorProxy::updateRemoteUserData(const AmfValue& userData, const QString& id)
{
    const UserNetPtr user = findUserInfoById(id);
    if (!user)
        return;
    const QString type = UserDataService::getUserTypeFromObject(userData);
    // The name is taken over even when the type stays the same and the method returns below.
    user->userName = UserDataService::getUserNameFromObject(userData);
    if (type == user->userType.get())
        return;
    // Stored before setSuperUser, which throws if the record does not yet carry the role. The
    // latest participant to claim it replaces the one known before.
    user->userType = type;
    if (type == UserType::SUPER_USER)
        setSuperUser(user);
    else if (user == _superUser)
        setSuperUser(nullptr);
}

void MediaConnectorProxy::setSuperUser(const UserNetPtr& user)
{
    if (user && user->userType.get() != UserType::SUPER_USER) {
        throw std::invalid_argument("Super user data has incorrect user type value: " +
                                    user->userType.toStdString());
    }
    if (std::exchange(_superUser, user) != user)
        sendNotification(SUPER_USER_CHANGED, user);
}

void MediaConnectorProxy::userDataRequest()
{
    _connection->call("usersDataRequest");
}

// Messages

SyncMessage MediaConnectorProxy::syncMessagePattern() const
{
    return {Property::USER_ID, _connectionId};
}

void MediaConnectorProxy::synchronize(const SyncMessage& message, const std::optional<QString>& id,
                                      bool immediately)
{
    // Messages are dropped while not connected; they are not kept for a later connection.
    if (_status != NetworkStatus::CONNECTED)
        return;
    // An immediate message skips the waiting list and can therefore overtake messages still held
    // there.
    if (immediately)
        post(message);
    else
        _waitingList->addSyncObject(message, id);
}

void MediaConnectorProxy::post(const SyncMessage& message)
{
    if (_lastConnectedGroup)
        _connection->call("postMessageInGroup",
                          {message.toRecord(), _lastConnectedGroup->serverName});
}

// Sound and video

QString MediaConnectorProxy::streamName(Word medium, const QString& id) const
{
    // Needs a remembered group. For server name "room" and id "5" the audio stream is
    // "audioData_room_5"; publisher and players must build the same name to meet.
    return medium + _lastConnectedGroup->serverName + '_' + id;
}

std::shared_ptr<Stream> MediaConnectorProxy::publish(Word medium)
{
    auto stream = std::make_shared<Stream>(*_connection);
    stream->id = streamName(medium, _connectionId);
    stream->publish(stream->id);
    return stream;
}

std::shared_ptr<Stream> MediaConnectorProxy::play(Word medium, const QString& id)
{
    auto stream = std::make_shared<Stream>(*_connection);
    // Here the id is the participant's own, whereas publish stores the full stream name.
    stream->id = id;
    stream->play(streamName(medium, id));
    return stream;
}

void MediaConnectorProxy::setAudioEnabled(bool enabled)
{
    // The switch is stored even without a session, and the next open() reads it.
    if (std::exchange(_audioEnabled, enabled) == enabled)
        return;
    setUpMicrophone(enabled);
    sendNotification(AUDIO_ENABLED_CHANGED, enabled);
}

void MediaConnectorProxy::setVideoEnabled(bool enabled)
{
    if (std::exchange(_videoEnabled, enabled) == enabled)
        return;
    setUpCamera(enabled);
    sendNotification(VIDEO_ENABLED_CHANGED, enabled);
}

void MediaConnectorProxy::setUpMicrophone(bool wanted)
{
    _microphone = wanted ? MediaDevices::current()->openMicrophone() : nullptr;
    if (_microphone) {
        _microphone->cancelEcho(ECHO_PATH_MS);
        _microphone->setEncodeQuality(SPEECH_QUALITY);
    }
    // Passing null detaches the device. Before the id list arrives there is no own stream, and
    // catchIDList attaches the microphone then.
    if (_ownAudio)
        _ownAudio->attachMicrophone(_microphone);
}

void MediaConnectorProxy::setUpCamera(bool wanted)
{
    // Ends the subscription to the previous camera before that camera is replaced.
    _cameraStatus.cancel();
    _camera = wanted ? MediaDevices::current()->openCamera() : nullptr;
    if (_camera) {
        // The switch itself has not changed; sending it again lets listeners look at the camera
        // anew.
        _cameraStatus = _camera->statusChanged.connect(
            [this] { sendNotification(VIDEO_ENABLED_CHANGED, _videoEnabled); });
        // Fits the longer side to the limit and keeps the proportions: 640x480 becomes 320x240,
        // and 160x120 is enlarged to the same size.
        const QSize size =
            _camera->mode().size.scaled(MAX_CAMERA_SIZE, MAX_CAMERA_SIZE, Qt::KeepAspectRatio);
        _camera->setMode(size.width(), size.height(), CAMERA_FPS);
        _camera->setBandwidth(CAMERA_BANDWIDTH);
    }
    if (_ownVideo)
        _ownVideo->attachCamera(_camera);
}
