/*
 * Answers sign-in, password reminders and a static page about the practice. addSignInEndpoints
 * binds a handler to each path; for the paths that end in "*", the handler reads the rest of the
 * path from call.tail. Accounts are looked up in call.world, which these handlers read but do not
 * change.
 */
#include "Router.h"

#include <QRegularExpression>
#include <QUrl>

namespace standin {
namespace {

// The name travels as "%E9" for a character below 256 and "%u0416" for any other.
QString decodeUserName(const QString& sent)
{
    // Alternatives are tried from left to right, so the lone dot takes only what is no escape,
    // including a stray percent sign. Hex digits must be upper case: "%e9" stays three literal
    // characters.
    static const QRegularExpression piece("%u([0-9A-F]{4})|%([0-9A-F]{2})|(.)");
    QString name;
    for (const QRegularExpressionMatch& match : piece.globalMatch(sent)) {
        // Just one group takes part in each match, so the last captured index names it. Escapes
        // capture two or four digits, so a single character must be a literal: "%E9" gives "E9"
        // and then 0xE9, while "A" stays "A".
        const QString text = match.captured(match.lastCapturedIndex());
        name += text.size() == 1 ? text[0] : QChar(text.toUShort(nullptr, 16));
    }
    return name;
}

Reply signIn(Call& call)
{
    // The tail is the encoded name, a slash and the password digest. The comparison is exact, and
    // the digest is in lower-case hex. An unknown name and a wrong password get the same answer.
    const Account* account = call.world.accountNamed(decodeUserName(call.tail.section('/', 0, 0)));
    if (!account || call.tail.section('/', 1) != account->passwordDigest())
        return Reply::authError("Wrong user name or password.");
    Reply reply = Reply::xml(
        element("user", {},
                leaf("user_id", account->id) + leaf("username", account->userName) +
                    leaf("is_instructor", flag(account->instructor)) +
                    leaf("first_name", account->firstName) + leaf("last_name", account->lastName) +
                    leaf("profile_connect", account->connectIds) +
                    element("qr_settings", {{"search_all_servers", flag(account->searchAllServers)},
                                            {"select_servers", flag(account->selectServers)}}) +
                    leaf("qr_any_rf", flag(account->anyReferringPhysician)) +
                    leaf("fax_enabled", flag(account->fax)) +
                    leaf("key_images_enabled", flag(account->keyImages))));
    reply.signedInAccountId = account->id;
    reply.delay = 300;
    return reply;
}

Reply remind(Call& call)
{
    // This tail is ordinary percent-encoded UTF-8, unlike the form decodeUserName reads: here
    // "%C3%A9" is one letter. The whole tail counts, slashes included.
    const QString text = QUrl::fromPercentEncoding(call.tail.toLatin1());
    for (const Account& account : call.world.accounts) {
        // Either the user name or the full e-mail address will do, in exact case. Nothing is sent
        // or recorded; the reply only says so.
        if (text == account.userName || text == account.email())
            return Reply::xml(
                element("request_success",
                        {{"message", "A reminder has been sent to your e-mail address."}}));
    }
    return Reply::requestError("There is no account with that name or e-mail address.");
}

Reply aboutUs(Call&)
{
    return Reply::html(
        "<p><b>Northfield Imaging</b></p>"
        "<p>An invented practice, with invented patients, for trying out the client.</p>"
        "<p><b>What we offer</b></p>"
        "<ul><li>CT, MR, ultrasound and radiography</li><li>Reports within one working day</li>"
        "<li>Live review with our radiologists</li></ul>"
        "<p><b>Contact</b></p><p>support@northfield.example</p>");
}

} // namespace

void addSignInEndpoints(Router& router)
{
    router.get("login/*", signIn).open();
    router.get("password/*", remind).open();
    router.get("static/about-us", aboutUs).open();
}

} // namespace standin
