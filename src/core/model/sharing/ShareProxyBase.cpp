/*
 * Runs the sharing requests of a study and turns their replies into a state, a line of text and a
 * notification. The three request methods meet in request(), whose loader hands the reply to
 * onAnswer(); from there finish() adds a prefix and setState() announces. The entry's last
 * operation steers this path: it picks the error parser, the prefix and the notification, so it
 * has to be right before a state is set.
 */
#include "core/model/sharing/ShareProxyBase.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/share/SharingParsers.h"

using namespace ShareStudiesProxyOperationType;

ShareProxyBase::ShareProxyBase(Word name, const Announcements& announcements)
    : Proxy(name), _announcements(announcements)
{
}

QString ShareProxyBase::getLastInfoPrefix(const QString& operation)
{
    if (operation == LIST_REQUEST)
        return "Shared user list: ";
    if (operation == SHARE_REQUEST)
        return "Share study: ";
    return operation == INVITATION_REQUEST ? "Invite guest: " : "";
}

void ShareProxyBase::stopLoad(const QString& nodeID)
{
    SimpleDataLoader& loader = entry(nodeID).loader;
    if (!loader.isLoading())
        return;
    loader.close();
    // Reached only while a request runs, so a finished one keeps its outcome and text.
    setState(nodeID, Status::STOPPED, {});
}

void ShareProxyBase::setState(const QString& nodeID, Word state, const QString& info)
{
    ShareStudyData& study = entry(nodeID);
    study.state = state;
    study.lastInfo = info;
    // The fields are already written here, so a listener that calls getState() or getLastInfo()
    // gets the new values. While the last operation is still NONE, nothing is announced.
    if (study.lastOperation == LIST_REQUEST)
        sendNotification(_announcements.list, QString(state), nodeID);
    else if (study.lastOperation == SHARE_REQUEST)
        sendNotification(_announcements.share, QString(state), nodeID);
    else if (study.lastOperation == INVITATION_REQUEST)
        sendNotification(_announcements.invitation, QString(state), nodeID);
}

void ShareProxyBase::requestList(const QString& nodeID)
{
    request(nodeID, LIST_REQUEST, app().getAccessesProxy()->sharedUserListAddress() + nodeID, {});
}

void ShareProxyBase::requestShare(const QString& nodeID, const Variables& variables)
{
    request(nodeID, SHARE_REQUEST, app().getAccessesProxy()->shareStudyAddress(), variables);
}

void ShareProxyBase::requestInvitation(const QString& nodeID, const GuestUserData& guest,
                                       Variables variables)
{
    // Goes in front of what the caller passed: with a shareType given, the order is nodeId, email,
    // shareType, then secretKey and message if they are not empty.
    variables.insert(variables.begin(), {{"nodeId", nodeID}, {"email", guest.email}});
    if (!guest.secretKeyword.isEmpty())
        variables.emplace_back("secretKey", guest.secretKeyword);
    if (!guest.message.isEmpty())
        variables.emplace_back("message", guest.message);
    request(nodeID, INVITATION_REQUEST, app().getAccessesProxy()->shareStudyWithGuestAddress(),
            variables);
}

void ShareProxyBase::request(const QString& nodeID, Word operation, const QString& address,
                             const Variables& variables)
{
    ShareStudyData& study = entry(nodeID);
    SimpleDataLoader& loader = study.loader;
    // Drops the study's earlier request, whose reply would otherwise be read as one to the new
    // operation.
    loader.close();
    loader.urlRequestMethod =
        operation == INVITATION_REQUEST ? URLRequestMethod::POST : URLRequestMethod::GET;
    for (const auto& [name, value] : variables)
        loader.registerVariable(name, value);
    loader.setHandlers([this, nodeID](const QString& text) { onAnswer(nodeID, text); },
                       [this, nodeID](const QString&) {
                           finish(nodeID, Status::ERROR, "the server is inaccessible.");
                       });
    loader.load(address);
    // Has to come before setState(), which would otherwise announce LOADING under the previous
    // operation.
    study.lastOperation = operation;
    setState(nodeID, Status::LOADING,
             operation == LIST_REQUEST ? "Loading users list..." : "Sharing study...");
}

void ShareProxyBase::onAnswer(const QString& nodeID, const QString& text)
{
    const QString operation = getLastOperation(nodeID);
    const bool invited = operation == INVITATION_REQUEST;
    const XmlAnswer answer(text, invited ? GuestServiceParser::getAddGuestErrors
                                         : SharedUsersListParser::getErrors);
    // An answer without a root gives "Data error" for a list or a share, while an invitation keeps
    // the answer's own error text.
    if (answer.failed()) {
        finish(nodeID, Status::ERROR, invited || answer.root ? answer.error : "Data error");
        return;
    }
    if (invited && GuestServiceParser::requiresInfo(answer.root)) {
        onGuestDataRequired(nodeID);
        return;
    }
    // The users are handed on before the refusals are looked at, so the list is updated even if
    // some accounts were turned down. A single refusal still ends in ERROR, with the text "Share
    // study: ", a line break and the refusals.
    onUsersReceived(nodeID, SharedUsersListParser::parse(answer.root));
    const QString refusals = SharedUsersListParser::getFailedAccounts(answer.root);
    if (refusals.isEmpty())
        finish(nodeID, Status::COMPLETE, operation == LIST_REQUEST ? "loaded" : "complete");
    else
        finish(nodeID, Status::ERROR, '\n' + refusals);
}

void ShareProxyBase::finish(const QString& nodeID, Word state, const QString& outcome)
{
    // A list that arrived, for example, reads "Shared user list: loaded".
    setState(nodeID, state, getLastInfoPrefix(getLastOperation(nodeID)) + outcome);
}
