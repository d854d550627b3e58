// The search for the server's users by name, which every user picker owns.
#pragma once

#include "platform/base/Signal.h"
#include "records/core/Status.h"
#include "records/signin/User.h"
#include "services/net/SimpleDataLoader.h"

class IUserSearcher {
public:
    virtual ~IUserSearcher() = default;

    virtual QString serviceURI() const = 0;
    virtual void setServiceURI(const QString& address) = 0;
    /// A changed name starts a search once the pause has passed.
    virtual QString firstName() const = 0;
    virtual void setFirstName(const QString& name) = 0;
    virtual QString lastName() const = 0;
    virtual void setLastName(const QString& name) = 0;
    /// The pause, in milliseconds.
    virtual int timeOut() const = 0;
    virtual void setTimeOut(int milliseconds) = 0;

    /// The result of the last successful search.
    virtual const std::optional<std::vector<UserPtr>>& userList() const = 0;
    virtual QString status() const = 0;
    virtual QString statusDescription() const = 0;

    virtual void load() = 0;
    virtual void stop() = 0;
    /// Stops, and forgets the names and the result.
    virtual void reset() = 0;

    /// Carries the new status word.
    Signal<QString> statusChanged;
};

class UserSearcher : public IUserSearcher {
public:
    QString serviceURI() const override { return _address; }
    void setServiceURI(const QString& address) override { _address = address; }
    QString firstName() const override { return _firstName; }
    void setFirstName(const QString& name) override { changeName(_firstName, name); }
    QString lastName() const override { return _lastName; }
    void setLastName(const QString& name) override { changeName(_lastName, name); }
    int timeOut() const override { return _timeOut; }
    void setTimeOut(int milliseconds) override { _timeOut = std::max(milliseconds, 0); }

    const std::optional<std::vector<UserPtr>>& userList() const override { return _users; }
    QString status() const override { return _state.status; }
    QString statusDescription() const override { return _state.description; }

    void load() override;
    void stop() override;
    void reset() override;

protected:
    virtual QStringList allowedStatusList() const;
    void setStatus(const QString& status, const QString& description = {});

private:
    void changeName(QString& field, const QString& name);
    void onAnswer(const QString& text);

    QString _address;
    QString _firstName;
    QString _lastName;
    int _timeOut = 1000;
    Status _state;
    std::optional<std::vector<UserPtr>> _users;
    Timer _wait;
    SimpleDataLoader _loader;
};
