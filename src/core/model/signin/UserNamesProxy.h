#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/Status.h"
#include "records/signin/ISessionModel.h"
#include "records/signin/User.h"
#include "services/net/SimpleDataLoader.h"

/// The directory of the server's users, loaded on demand. A failed load keeps the earlier list.
class UserNamesProxy : public Proxy, public ISessionModel {
public:
    static constexpr Word NAME{"UserNamesProxy"};

    UserNamesProxy();

    const QString& status() const { return _state.status; }
    const QString& information() const { return _state.description; }
    const std::optional<std::vector<UserPtr>>& userNamesArray() const { return _users; }

    void load();
    /// Announces nothing.
    void reset();
    void endSession() override { reset(); }

private:
    void onAnswer(const QString& text);
    void setStatus(Word status, const QString& information, bool announce = true);

    Status _state{Status::NOT_LOADED, "Not loaded."};
    std::optional<std::vector<UserPtr>> _users;
    SimpleDataLoader _loader;
};
