/*
 * Searches for users by first and last name and reports progress through statusChanged. A changed
 * name leads to load, at once or after the pause, and the loader's answer goes through onAnswer to
 * the user list and the status.
 */
#include "services/sharing/UserSearcher.h"

#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/share/UserNameListParser.h"

#include <QStringList>

void UserSearcher::changeName(QString& field, const QString& name)
{
    if (field == name)
        return;
    field = name;
    if (_timeOut == 0)
        load();
    else
        _wait.start(_timeOut, [this] { load(); });
}

void UserSearcher::load()
{
    // Ends a running pause and an earlier request, so that neither brings a second result when
    // load is called directly.
    _wait.stop();
    _loader.close();
    _loader.urlRequestMethod = URLRequestMethod::POST;
    _loader.registerVariable("firstName", _firstName);
    _loader.registerVariable("lastName", _lastName);
    _loader.setHandlers([this](const QString& text) { onAnswer(text); },
                        [this](const QString& reason) { setStatus(Status::ERROR, reason); });
    _loader.load(_address);
    setStatus(Status::LOADING, "Loading...");
}

void UserSearcher::onAnswer(const QString& text)
{
    const XmlAnswer answer(text, UserNameListParser::getErrors);
    if (answer.failed()) {
        setStatus(Status::ERROR, answer.error);
        return;
    }
    // The list is set before the status, so listeners to COMPLETE find the new users. A failed
    // search leaves the old list.
    _users = UserNameListParser::parse(answer.root);
    setStatus(Status::COMPLETE);
}

void UserSearcher::stop()
{
    _wait.stop();
    _loader.close();
    if (_state.status == Status::LOADING)
        setStatus(Status::NONE);
}

void UserSearcher::reset()
{
    stop();
    // Cleared directly, since changeName would start a search.
    _firstName.clear();
    _lastName.clear();
    _users.reset();
}

QStringList UserSearcher::allowedStatusList() const
{
    return {Status::NONE, Status::LOADING, Status::COMPLETE, Status::ERROR};
}

void UserSearcher::setStatus(const QString& status, const QString& description)
{
    // A repeated status is dropped along with its description and sends no signal.
    if (status == _state.status || !allowedStatusList().contains(status))
        return;
    _state = {status, description};
    statusChanged(status);
}
