/*
 * Lets an account share a study, see who has it, invite guests and look up users. Requests that
 * concern a study pass through sharableStudy() before anything is read out or changed, and
 * sharedWith() writes the resulting list of recipients for all of them. Shares live in the study
 * itself, as a list of rights per account id, while the guests' addresses are kept in the world's
 * state.
 */
#include "SharingEndpoints.h"

#include "Router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

/// The addresses that have been given a keyword, and so need none the next time.
struct Guests {
    QStringList known;
};

/// Account ids with their share levels.
using Levels = QMap<QString, QString>;

// An ordinary XML reply with status 200, so the client has to look for the error element.
Reply refusal()
{
    return Reply::xml(leaf("error", "You may not share this study."));
}

/// Null unless the caller owns the study, or referred it.
Study* sharableStudy(Call& call, const QString& nodeId)
{
    Study* study = call.world.study(nodeId);
    const QString& caller = call.account->id;
    return study && (study->ownerIds.contains(caller) || study->referrerId == caller) ? study
                                                                                      : nullptr;
}

// Walks the accounts rather than the study's own map, so a share whose account is not in the world
// is left out. Two rights are reported as "full", a single one by its own name.
QString sharedWith(World& world, const Study& study)
{
    QString users;
    for (const Account& account : world.accounts) {
        const QStringList rights = study.sharedWith.value(account.id);
        if (rights.isEmpty())
            continue;
        users += element("user", {},
                         leaf("id", account.id) + leaf("username", account.userName) +
                             leaf("first_name", account.firstName) +
                             leaf("last_name", account.lastName) +
                             leaf("company", account.company) + leaf("email", account.email()) +
                             leaf("share_type", rights.size() > 1 ? "full" : rights.first()));
    }
    return element("shared_with", {}, users);
}

Reply listRecipients(Call& call)
{
    const Study* study = sharableStudy(call, call.tail);
    return study ? Reply::xml(sharedWith(call.world, *study)) : refusal();
}

// The given levels replace the earlier shares instead of adding to them: anyone not named loses
// access, and empty levels end all sharing. An id that fails is reported and does not stop the
// others.
Reply replaceRecipients(Call& call, const QString& nodeId, const Levels& levels)
{
    Study* study = sharableStudy(call, nodeId);
    if (!study)
        return refusal();
    QString failures;
    // Comes after the refusal above, so a caller without rights cannot wipe the list.
    study->sharedWith.clear();
    for (const auto& [id, level] : levels.asKeyValueRange()) {
        const Account* account = call.world.account(id);
        if (!account || study->ownerIds.contains(id)) {
            const QString reason = account ? account->userName + " already owns this study."
                                           : "There is no account " + id + '.';
            failures += element("account", {{"message", reason}});
        } else if (level == "images" || level == "report") {
            // Only these two words narrow the share. Anything else, such as "full" or an empty
            // level, grants both rights below.
            study->sharedWith[id] = QStringList{level};
        } else {
            study->sharedWith[id] = QStringList{"images", "report"};
        }
    }
    return Reply::xml(sharedWith(call.world, *study) + element("failed_accounts", {}, failures));
}

// Earlier clients send "nid" and "users" in place of "json".
Reply share(Call& call)
{
    Levels levels;
    if (!call.request.has("json")) {
        // This form carries no levels, so everyone named gets both rights. Empty parts are
        // skipped: "12,,15" names two accounts.
        for (const QString& id : call.request["users"].split(',', Qt::SkipEmptyParts))
            levels[id] = "full";
        return replaceRecipients(call, call.request["nid"], levels);
    }
    const QJsonDocument json = QJsonDocument::fromJson(call.request["json"].toUtf8());
    // Levels is a map, so for a user listed twice the last entry decides.
    for (const QJsonValue user : json["users"].toArray())
        levels[user["uid"].toString()] = user["shareType"].toString();
    return replaceRecipients(call, json["nid"].toString(), levels);
}

// An address takes two steps the first time: without "secretKey" the reply asks for more
// information, and the client repeats the request with one. Later invitations to the same address
// pass at once, for any study.
Reply inviteGuest(Call& call)
{
    const Study* study = sharableStudy(call, call.request["nodeId"]);
    const QString email = call.request["email"];
    if (!study)
        return Reply::requestError("You may not share this study.");
    if (!email.contains('@') || email.contains(' '))
        return Reply::requestError("That is not an e-mail address.");
    QStringList& known = call.world.state<Guests>().known;
    // Only the presence of the keyword matters, not its value. The address is added before the
    // check below, so this same request already succeeds.
    if (call.request.has("secretKey"))
        known << email;
    return Reply::xml(known.contains(email) ? sharedWith(call.world, *study)
                                            : element("requires_info", {}));
}

Reply listUsers(World& world, const std::function<bool(const Account&)>& matches)
{
    QString users;
    for (const Account& account : world.accounts) {
        if (matches(account))
            users += userElement("user", &account);
    }
    return Reply::xml(element("users", {}, users));
}

// Both names match by their beginnings, ignoring case, and an empty one fits everybody. The caller
// is left out by comparing addresses, which works only while call.account points into
// world.accounts.
Reply searchUsers(Call& call)
{
    return listUsers(call.world, [&](const Account& account) {
        return &account != call.account &&
               account.firstName.startsWith(call.request["firstName"], Qt::CaseInsensitive) &&
               account.lastName.startsWith(call.request["lastName"], Qt::CaseInsensitive);
    });
}

} // namespace

// A null account gives empty text, so the element is simply absent from the markup around it.
QString userElement(const QString& name, const Account* account)
{
    if (!account)
        return {};
    return element(name, {{"uid", account->id},
                          {"username", account->userName},
                          {"first_name", account->firstName},
                          {"last_name", account->lastName},
                          {"company", account->company}});
}

void addSharingEndpoints(Router& router)
{
    // The account id lists and levels go through "share/study", a GET route although it changes
    // the study; the guest and search routes accept only POST.
    router.get("share/study-shared-with/*", listRecipients);
    router.get("share/study", share);
    router.post("share/guest", inviteGuest).needs({"nodeId", "email"});
    router.get("share/user-list", [](Call& call) {
        return listUsers(call.world, [](const Account&) { return true; });
    });
    router.post("user-search/xml", searchUsers).needs({"firstName", "lastName"});
}

} // namespace standin
