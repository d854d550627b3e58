/*
 * Loads the list of user names and announces how the loading stands. The handlers are set once and
 * serve every load(); each outcome passes through setStatus(), which drops repeats.
 */
#include "core/model/signin/UserNamesProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/share/UserNameListParser.h"

UserNamesProxy::UserNamesProxy() : Proxy(NAME)
{
    _loader.setHandlers([this](const QString& text) { onAnswer(text); },
                        [this](const QString& reason) { setStatus(Status::ERROR, reason); });
}

void UserNamesProxy::load()
{
    _loader.load(app().getAccessesProxy()->userNameListAddress());
    setStatus(Status::LOADING, "Loading...");
}

void UserNamesProxy::reset()
{
    _loader.close();
    _users.reset();
    // Silent, unlike the other changes: listeners are not told that the list is gone.
    setStatus(Status::NOT_LOADED, "Not loaded", false);
}

void UserNamesProxy::onAnswer(const QString& text)
{
    const XmlAnswer answer(text, UserNameListParser::getErrors);
    if (answer.failed()) {
        setStatus(Status::ERROR, answer.error);
        return;
    }
    // Stored before COMPLETE is announced, so listeners find the new list. A failed load leaves
    // the earlier one in place.
    _users = UserNameListParser::parse(answer.root);
    setStatus(Status::COMPLETE, "Complete");
}

void UserNamesProxy::setStatus(Word status, const QString& information, bool announce)
{
    // The text is dropped along with a repeated status: a second load() during LOADING announces
    // nothing.
    if (status == _state.status)
        return;
    _state = {status, information};
    if (announce)
        sendNotification(DataNotification::USER_NAME_LIST_STATUS_CHANGED, status);
}
