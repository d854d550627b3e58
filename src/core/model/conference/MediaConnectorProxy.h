// The one connection to the media server: the user's role in a group's room, the other
// participants, everybody's sound and video, and the messages between them.
#pragma once

#include "platform/base/Collection.h"
#include "platform/bus/Proxy.h"
#include "records/Fwd.h"
#include "records/conference/UserNetInfo.h"
#include "records/signin/ISessionModel.h"

#include <optional>

class AmfValue;
class Camera;
class MediaConnection;
class Microphone;
class WaitingList;
struct MediaStatus;

class MediaConnectorProxy : public Proxy, public ISessionModel {
public:
    static constexpr Word NAME{"MediaConnectorProxy"};
    /// The longer side of the own video, in pixels.
    static constexpr int MAX_CAMERA_SIZE = 320;
    static constexpr int CAMERA_FPS = 15;
    /// In bytes a second. The picture's quality varies to keep within it.
    static constexpr int CAMERA_BANDWIDTH = 65536;

    MediaConnectorProxy();
    ~MediaConnectorProxy() override;

    // The connection

    /// A NetworkStatus word.
    const QString& status() const { return _status; }
    const QString& information() const { return _information; }
    /// Connecting or connected.
    bool isRunning() const;
    /// Empty until the server has given one.
    const QString& connectionId() const { return _connectionId; }
    /// Outlasts the connection, but not the sign-in.
    const GroupPtr& lastConnectedGroup() const { return _lastConnectedGroup; }

    /// Null rejoins the last group. When the user's role stays the same, so that no change of type
    /// is announced, `onSameRole` runs in its place.
    void connectToGroup(GroupPtr group, const std::function<void()>& onSameRole = {});
    void disconnect();
    void endSession() override;

    // The participants

    /// A UserType word.
    const QString& userType() const { return _userType; }
    bool isPresenter() const { return _userType == UserType::SUPER_USER; }
    /// Whether the user follows a presenter.
    bool isViewer() const { return _userType == UserType::STANDARD_USER; }
    /// The other participants; one list for the whole run.
    const CollectionPtr<UserNetPtr>& userList() const { return _userList; }
    UserNetPtr findUserInfoById(const QString& id) const;
    /// The participant known as the presenter, or null.
    const UserNetPtr& superUserInfo() const { return _superUser; }
    /// The participant whose video the screens show, or null.
    const UserNetPtr& getSelectedUser() const { return _selectedUser; }
    void setSelectedUserById(const QString& id);
    void updateRemoteUserData(const AmfValue& userData, const QString& id);
    /// Has every other participant post its full state.
    void userDataRequest();

    // Messages

    /// A new message that names its sender.
    SyncMessage syncMessagePattern() const;
    /// Posts to the whole room, or nowhere unless connected. The id only keys the coalescing.
    void synchronize(const SyncMessage& message, const std::optional<QString>& id = {},
                     bool immediately = false);

    // The user's own sound and video. The two switches outlast the connection.

    bool audioEnabled() const { return _audioEnabled; }
    void setAudioEnabled(bool enabled);
    bool videoEnabled() const { return _videoEnabled; }
    void setVideoEnabled(bool enabled);
    const std::shared_ptr<Camera>& camera() const { return _camera; }
    const std::shared_ptr<Microphone>& microphone() const { return _microphone; }

private:
    void open();
    void close();
    void end(Word status, const QString& information);
    void onConnectionStatus(const MediaStatus& status);
    void takeServerCalls();
    void setStatus(Word status, const QString& information);
    void setUserType(const QString& type);
    void changeUserStatus(const QString& type);
    void post(const SyncMessage& message);

    void catchIDList(const AmfValue& ids);
    void addUser(const QString& id);
    void removeUser(const QString& id);
    void removeAllUsers();
    void selectFirstUser();
    void setSuperUser(const UserNetPtr& user);

    QString streamName(Word medium, const QString& id) const;
    std::shared_ptr<Stream> publish(Word medium);
    std::shared_ptr<Stream> play(Word medium, const QString& id);
    void setUpCamera(bool wanted);
    void setUpMicrophone(bool wanted);

    QString _status = NetworkStatus::DISCONNECTED;
    QString _information = NetworkStatus::DISCONNECTED;
    QString _connectionId;
    GroupPtr _lastConnectedGroup;
    const std::unique_ptr<MediaConnection> _connection;
    const std::unique_ptr<WaitingList> _waitingList;
    Subscription _connectionStatus;
    bool _sslRetryPending = false;
    int _sslRetries = 0;

    QString _userType = UserType::NONE;
    const CollectionPtr<UserNetPtr> _userList = makeCollection<UserNetPtr>();
    UserNetPtr _selectedUser;
    UserNetPtr _superUser;

    bool _audioEnabled = true;
    bool _videoEnabled = true;
    std::shared_ptr<Camera> _camera;
    std::shared_ptr<Microphone> _microphone;
    Subscription _cameraStatus;
    std::shared_ptr<Stream> _ownAudio;
    std::shared_ptr<Stream> _ownVideo;
};
