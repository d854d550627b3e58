#include "core/controller/signin/LoginCommand.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/ViewNotification.h"
#include "services/help/Util.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/signin/LoginInformationParser.h"

namespace {

// The server decodes 16-bit units here, "%E9" and "%u0416", and not UTF-8.
QString escapeUserName(const QString& name)
{
    QString escaped;
    for (const QChar unit : name) {
        const unsigned code = unit.unicode();
        if (code < 0x80 && (unit.isLetterOrNumber() || QStringView(u"@*_+-.").contains(unit)))
            escaped += unit;
        else
            escaped += QString::asprintf(code < 0x100 ? "%%%02X" : "%%u%04X", code);
    }
    return escaped;
}

void storeRights(const LoginInformationParser& answer)
{
    ApplicationBuildProxy* build = app().getApplicationBuildProxy();
    AppData::searchAllServers = build->searchAllServers = answer.searchAllServers;
    AppData::selectServers = build->selectServers = answer.selectServers;
    AppData::qrAnyRefPhysician = build->qrAnyRefPhysician = answer.qrAnyRefPhysician;
    AppData::faxEnabled = build->faxEnabled = answer.faxEnabled;
    AppData::keyImagesEnabled = answer.keyImagesEnabled;
}

void storeUser(const LoginInformationParser& answer)
{
    UserData::userID = answer.userID;
    UserData::userName = answer.userName;
    UserData::userFirstName = answer.firstName;
    UserData::userLastName = answer.lastName;
    UserData::isInstructor = answer.isInstructor;
    UserData::connectIds = Util::readDataStringToVector(answer.connectId);
    app().getUserDataProxy()->loggedIn(answer.userID, answer.userName, answer.lastName,
                                       answer.firstName, answer.isInstructor, UserData::connectIds);
}

void applyAnswer(const QString& text)
{
    const std::optional<Xml> root = Xml::parse(text);
    if (!root) {
        app().getUserDataProxy()->error(XmlAnswer::MALFORMED);
        return;
    }
    const LoginInformationParser answer(*root);
    if (answer.informationError) {
        app().getUserDataProxy()->error(answer.informationErrorString);
        return;
    }
    storeRights(answer);
    storeUser(answer);
}

} // namespace

void LoginCommand::execute(const UserAData& credentials)
{
    keepAlive();
    _loader.setHandlers(
        [this](const QString& text) {
            release();
            applyAnswer(text);
        },
        [this](const QString&) {
            release();
            app().getUserDataProxy()->error(
                "Sorry, for some reason the server is currently inaccessible.");
        });
    _loader.load(app().getAccessesProxy()->loginAddress() + escapeUserName(credentials.userName) +
                 '/' + credentials.password);
    app().getUserDataProxy()->processing();
    sendNotification(ViewNotification::SHOW_STUDY_LIST);
}
