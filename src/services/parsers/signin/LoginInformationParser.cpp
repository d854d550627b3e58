/*
 * Sorts a sign-in answer into one of four cases, and either records a refusal or copies the user
 * and the user's rights into public members. All of it happens in the constructor, so the object
 * is complete once built.
 */
#include "services/parsers/signin/LoginInformationParser.h"

LoginInformationParser::LoginInformationParser(const Xml& root)
{
    if (!root)
        refuse("XML is not found");
    else if (const Xml refusal = root.child("auth_error"))
        refuse(refusal.attribute("error"));
    else if (const Xml user = root.child("user"))
        readUser(user);
    else
        refuse("User ID is not found; Session ID is not found; User name is not found");
}

// Reasons add up, as two ids may be missing at once. An empty reason still sets the flag, so test
// informationError and not the text.
void LoginInformationParser::refuse(const QString& reason)
{
    informationError = true;
    informationErrorString += reason;
}

void LoginInformationParser::readUser(const Xml& user)
{
    const auto flag = [&](const char* name) { return user.child(name).text() == "true"; };
    if (!user.child("user_id"))
        refuse("User ID is not found; ");
    if (!user.child("username"))
        refuse("User name is not found; ");

    // Reading goes on after a missing id, so members may be filled although informationError is
    // set.
    userID = user.child("user_id").text();
    userName = user.child("username").text();
    firstName = user.child("first_name").text();
    lastName = user.child("last_name").text();
    connectId = user.child(user.child("profile_connect") ? "profile_connect" : "connect_id").text();
    isInstructor = flag("is_instructor");

    const Xml search = user.child("qr_settings");
    searchAllServers = search.attribute("search_all_servers") == "true";
    selectServers = search.attribute("select_servers") == "true";
    // Unlike the other rights, this one is granted when its element is absent.
    qrAnyRefPhysician = !user.child("qr_any_rf") || flag("qr_any_rf");
    faxEnabled = flag("fax_enabled");
    keyImagesEnabled = flag("key_images_enabled");
}
