/*
 * Reads who a study is shared with, which accounts a share failed for, and how a guest invitation
 * was answered. An invitation has two good outcomes, and requiresInfo tells them apart for both
 * the caller and the error check.
 */
#include "services/parsers/share/SharingParsers.h"

#include "services/net/NetServiceRespondVerifier.h"

std::optional<QString> SharedUsersListParser::getErrors(const Xml& root)
{
    // The refusal is an attribute, the other error is element text. The first that is not empty
    // wins.
    for (const QString& text :
         {root.child("auth_error").attribute("error"), root.child("error").text()}) {
        if (!text.isEmpty())
            return text;
    }
    if (!root.child("shared_with"))
        return "Data error.";
    return std::nullopt;
}

std::vector<SharedUserPtr> SharedUsersListParser::parse(const Xml& root)
{
    std::vector<SharedUserPtr> entries;
    for (const Xml& element : root.child("shared_with").children("user")) {
        const auto field = [&](const char* name) { return element.child(name).text(); };
        // Here a user's particulars are child elements, whereas UserNameListParser::parseUser
        // reads attributes.
        const User user{field("id"),        field("username"), field("first_name"),
                        field("last_name"), field("company"),  field("email")};
        entries.push_back(std::make_shared<SharedStudyUserData>(std::make_shared<User>(user),
                                                                field("share_type")));
    }
    return entries;
}

QString SharedUsersListParser::getFailedAccounts(const Xml& root)
{
    QString reasons;
    for (const Xml& account : root.child("failed_accounts").children("account")) {
        // The line break goes only between reasons, so "a" and "b" give two lines with no empty
        // one at the end.
        if (!reasons.isEmpty())
            reasons += '\n';
        reasons += account.attribute("message");
    }
    return reasons;
}

std::optional<QString> GuestServiceParser::getAddGuestErrors(const Xml& root)
{
    // The element to check for depends on the outcome, as a request for more information is also a
    // valid answer.
    const char* data = requiresInfo(root) ? "requires_info" : "shared_with";
    return NetServiceRespondVerifier::getErrors(root, data, "Data error");
}

bool GuestServiceParser::requiresInfo(const Xml& root)
{
    return bool(root.child("requires_info"));
}
