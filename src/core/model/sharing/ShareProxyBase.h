// What the two sharing models have in common: one entry for each study, with at most one request.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/core/Status.h"
#include "records/sharing/SharedStudyUserData.h"
#include "services/net/SimpleDataLoader.h"

#include <map>

struct ShareStudyData {
    SimpleDataLoader loader;
    QString lastOperation = ShareStudiesProxyOperationType::NONE;
    QString state = Status::NOT_LOADED;
    QString lastInfo;
    /// No screen is left to show how the last share ends.
    bool unattended = false;
    /// Refilled in place, so that a screen which holds it sees every answer.
    const SharedUserList usersList = makeCollection<SharedUserPtr>();
};

class ShareProxyBase : public Proxy, public IClearable {
public:
    static QString getLastInfoPrefix(const QString& operation);

    QString getState(const QString& nodeID) { return entry(nodeID).state; }
    QString getLastInfo(const QString& nodeID) { return entry(nodeID).lastInfo; }
    QString getLastOperation(const QString& nodeID) { return entry(nodeID).lastOperation; }

    void stopLoad(const QString& nodeID);
    /// Cancels every request and announces nothing.
    void clear() override { _entries.clear(); }

protected:
    using Variables = std::vector<std::pair<QString, QString>>;

    /// How each operation announces a study's state. The type is the node id.
    struct Announcements {
        Notification<QString> list;
        Notification<QString> share;
        Notification<QString> invitation;
    };

    ShareProxyBase(Word name, const Announcements& announcements);

    ShareStudyData& entry(const QString& nodeID) { return _entries[nodeID]; }
    virtual void setState(const QString& nodeID, Word state, const QString& info);

    // Each cancels what runs for the study.
    void requestList(const QString& nodeID);
    void requestShare(const QString& nodeID, const Variables& variables);
    void requestInvitation(const QString& nodeID, const GuestUserData& guest, Variables variables);

    virtual void onUsersReceived(const QString& nodeID, std::vector<SharedUserPtr> users) = 0;
    virtual void onGuestDataRequired(const QString& nodeID) = 0;

private:
    void request(const QString& nodeID, Word operation, const QString& address,
                 const Variables& variables);
    void onAnswer(const QString& nodeID, const QString& text);
    void finish(const QString& nodeID, Word state, const QString& outcome);

    Announcements _announcements;
    std::map<QString, ShareStudyData> _entries;
};
