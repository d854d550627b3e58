/*
 * Checks the rules by which messages find their receivers: view events by the types of their
 * arguments, information by its list of destinations, and tool models by a name made from their
 * panel's key. No application is started; the tests call the functions directly.
 */
#include "core/facade/IApplicationFacade.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DSNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/InfoNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ModeNotification.h"
#include "core/notifications/OrderExamNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/RegisterNotification.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/SettingsNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/ViewEvent.h"
#include "support/Wait.h"

#include <QObject>

TEST(ViewEvents, AHandlerOfOneAlternativeHearsOnlyThatOne)
{
    QObject screen;
    QStringList heard;
    // All three handlers listen to the same event, and the argument types choose between them: 3
    // is a page and not a bool, and a null participant still reaches the participant's handler.
    // The handlers run in the order of dispatch, not of registration.
    addEventListener(&screen, ViewEvent::CHANGE, &screen,
                     [&](int page) { heard << "page " + QString::number(page); });
    addEventListener(&screen, ViewEvent::CHANGE, &screen,
                     [&](bool, const QString& medium) { heard << medium; });
    addEventListener(&screen, ViewEvent::CHANGE, &screen,
                     [&](const UserNetPtr&) { heard << "participant"; });

    dispatchEvent(&screen, ViewEvent::CHANGE, true, "audio");
    dispatchEvent(&screen, ViewEvent::CHANGE, 3);
    dispatchEvent(&screen, ViewEvent::CHANGE, UserNetPtr());

    EXPECT_EQ(heard.join(", "), "audio, page 3, participant");
}

TEST(Notifications, InformationWithoutADestinationIsForNobody)
{
    // With no destinations, even an empty name is not addressed.
    EXPECT_FALSE(InfoNotificationData().isIntendedForMe(""));
    EXPECT_TRUE((InfoNotificationData{"", "", {"a", "b"}}.isIntendedForMe("b")));
}

TEST(Notifications, ToolModelsAreNamedAfterTheirPanel)
{
    // Panel 0 has the bare name, the others add an underscore and their key.
    EXPECT_EQ(TService::getToolProxyNameByKey("0"), "ToolsProxy");
    EXPECT_EQ(TService::getToolProxyNameByKey("2"), "ToolsProxy_2");
    EXPECT_EQ(TService::getToolProxyKeyByName("ToolsProxy"), "0");
    // The key ends at the next underscore, so "_x" is dropped. A name of another kind gives no
    // key.
    EXPECT_EQ(TService::getToolProxyKeyByName("ToolsProxy_3_x"), "3");
    EXPECT_EQ(TService::getToolProxyKeyByName("viewProxy"), std::nullopt);
}
