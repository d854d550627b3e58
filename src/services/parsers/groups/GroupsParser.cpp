/*
 * Reads the answers to group requests, and the short text that names a shared group. The lists and
 * the single group both go through readBasics, so id, title, users and studies are filled alike,
 * while server name, type, editability and owner are set for the lists only. The readers report no
 * failure: a missing element becomes an empty list or field, so getErrors has to be asked first.
 */
#include "services/parsers/groups/GroupsParser.h"

#include "records/library/StudyInfo.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/share/UserNameListParser.h"

namespace {

void readBasics(const Xml& element, BasicGroupInfo& group)
{
    group.id = element.attribute("id");
    group.title = element.attribute("title");
    group.userList =
        GroupsParser::parseSharedUserList(element.child("shared_users").children("user"));
    group.studyList =
        GroupsParser::parseSharedStudyList(element.child("shared_studies").children("study"));
}

GroupList readGroups(const Xml& list, Word mode)
{
    GroupList groups;
    for (const Xml& element : list.children("group")) {
        // The reference is to the shared object and not to its place in the list, so it stays
        // valid as the list grows.
        GroupInfo& group = *groups.emplace_back(std::make_shared<GroupInfo>());
        readBasics(element, group);
        group.serverName = element.attribute("serverName");
        group.type = mode;
        group.editable = mode == GroupMode::OWN;
        // An owner is read for shared groups only; an own group is left without one even if the
        // element is present.
        if (const Xml owner = element.child("owner"); owner && mode == GroupMode::SHARED)
            group.owner = UserNameListParser::parseUser(owner);
    }
    return groups;
}

} // namespace

QString GroupsParser::getErrors(const Xml& root)
{
    // An empty or plain text is no XML, and must not pass for a success that lists no groups.
    if (root.name().isEmpty())
        return DATA_ERROR;
    // There are three outcomes: no error gives an empty text, an error with a text gives that
    // text, and an error without one is decided below by whether a result element is present.
    const std::optional<QString> error = NetServiceRespondVerifier::getErrors(root);
    if (!error || !error->isEmpty())
        return error.value_or(QString());
    // A refusal without a text must not be read as "no groups".
    const bool hasResult =
        root.child("groups") || root.child("group") || root.child("request_success");
    return hasResult ? QString() : DATA_ERROR;
}

QString GroupsParser::getReqSuccesMessage(const Xml& root)
{
    return root.child("request_success").attribute("message");
}

GroupLists GroupsParser::parse(const Xml& root)
{
    const Xml groups = root.child("groups");
    return {readGroups(groups.child("own"), GroupMode::OWN),
            readGroups(groups.child("shared"), GroupMode::SHARED)};
}

BasicGroupPtr GroupsParser::parseBaseGroupInformation(const Xml& root)
{
    auto group = std::make_shared<BasicGroupInfo>();
    // The group is returned even when the element is missing, so the pointer is never null.
    readBasics(root.child("group"), *group);
    return group;
}

std::vector<UserPtr> GroupsParser::parseSharedUserList(const std::vector<Xml>& users)
{
    std::vector<UserPtr> list;
    list.reserve(users.size());
    for (const Xml& user : users)
        list.push_back(UserNameListParser::parseUser(user));
    return list;
}

StudyList GroupsParser::parseSharedStudyList(const std::vector<Xml>& studies)
{
    StudyList list;
    // Only the node id is set here; the other fields of the study keep their defaults.
    for (const Xml& study : studies)
        list.emplace_back(std::make_shared<StudyInfo>())->nodeID = study.attribute("nid");
    return list;
}

GroupPtr GroupsParser::parseSessionData(const QString& data)
{
    if (data.isEmpty())
        throw std::invalid_argument("Parameter 'data' can't be undefined");
    const QStringList fields = data.split('|');
    // Splitting gives at least one field, so fields[0] exists, but fields[1] may not; value(1) is
    // then empty and the text is refused before fields[1] is used. "12|room" passes, while "12",
    // "12|" and "|room" throw.
    if (fields[0].isEmpty() || fields.value(1).isEmpty())
        throw std::invalid_argument("Parameter 'data' has incorrect format");

    auto group = std::make_shared<GroupInfo>();
    group->id = fields[0];
    group->serverName = fields[1];
    group->type = GroupMode::SHARED;
    return group;
}
