/*
 * Checks an answer for its "users" element and turns each "user" inside into a shared User, in
 * document order. Several "users" lists are joined into one.
 */
#include "services/parsers/share/UserNameListParser.h"

#include "services/net/NetServiceRespondVerifier.h"

std::optional<QString> UserNameListParser::getErrors(const Xml& root)
{
    return NetServiceRespondVerifier::getErrors(root, "users", "Data error.");
}

std::vector<UserPtr> UserNameListParser::parse(const Xml& root)
{
    std::vector<UserPtr> users;
    for (const Xml& list : root.children("users")) {
        for (const Xml& user : list.children("user"))
            users.push_back(parseUser(user));
    }
    return users;
}

UserPtr UserNameListParser::parseUser(const Xml& user)
{
    // The attributes fill User by position. The e-mail, which would come sixth, is not read here.
    return std::make_shared<User>(User{user.attribute("uid"), user.attribute("username"),
                                       user.attribute("first_name"), user.attribute("last_name"),
                                       user.attribute("company")});
}
