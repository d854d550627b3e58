/*
 * Starts the application many times over with different ids, screens and platforms, and checks
 * what a start has set up: layout family, edition, addresses, registered models and navigators.
 * The options are changed first and take effect at the next start(), which replaces the run before
 * it, so what app() returns has to be fetched again after a start. Other tests use the running
 * application to check its notifications, alerts and scheduled tasks against the simulated clock.
 */
#include "core/CoreFixture.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/core/SchedulerProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/alerts/Alerts.h"

using Startup = CoreFixture;

TEST_F(Startup, TheScreenDecidesTheLayoutFamilyOnce)
{
    // The rows fit a limit of 1000 for the longer side and 700 for the shorter, after dividing by
    // dpi / 160. So 1600 by 1050 at 240 counts as 1066 by 700 and is maxi, while 1920 by 1200 at
    // 320 counts as 960 by 600 and is mini.
    const std::tuple<QSize, int, const char*> screens[] = {
        {{1024, 768}, 160, "maxi"},  {{700, 1000}, 160, "maxi"},  {{999, 700}, 160, "mini"},
        {{1000, 699}, 160, "mini"},  {{2000, 1400}, 320, "maxi"}, {{1920, 1200}, 320, "mini"},
        {{1600, 1050}, 240, "maxi"}, {{1280, 800}, 240, "mini"}};
    for (const auto& [size, dpi, family] : screens) {
        options.screen = size;
        options.dpi = dpi;
        start();
        int turns = 0;
        const auto listener =
            app().listen(ViewNotification::SCREEN_ORIENTATION_CHANGED, [&] { ++turns; });
        turn();
        EXPECT_EQ(app().getViewTypeProxy()->viewType(), family) << size.width() << " at " << dpi;
        EXPECT_EQ(turns, 1);
    }
}

TEST_F(Startup, EachEditionHasItsFlagsAddressesAndTexts)
{
    struct Row {
        QString id, edition, server, secureMedia, terms, agreement;
        bool ordering;
    };
    // The terms prefix gets its underscore where the path is built, but the agreement prefix
    // carries its own, because with an empty prefix the file is plain HIPAA_agreement.txt.
    const Row rows[] = {
        {"com.mobile.velto", "velto", "https://velto.example", "rtmps://velto.example", "QEL", "",
         false},
        {"com.vantorilabs.QELDEV", "veltoTest", "http://test.example", "rtmp://test.example",
         "Tanix", "Tanix_", false},
        {"com.vantorilabs.QELCDS.debug", "veltoCDS", "https://velto.example",
         "rtmps://velto.example", "QEL", "", true},
        {"com.vantorilabs.Tanixnova", "tanix", "https://tanix.example", "rtmps://tanix.example",
         "Tanix", "Tanix_", true},
        {"com.vantorilabs.DUV", "duv", "https://duv.example", "rtmps://duv.example", "Tanix",
         "Tanix_", true},
        {"com.korva.mobile", "korva", "https://korva.example", "rtmps://korva.example", "KORVA",
         "KORVA_", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        options.appId = row.id;
        start();
        const auto* build = app().getApplicationBuildProxy();
        EXPECT_EQ(build->buildType, row.edition);
        // The same word is also held outside the proxy, in AppBuild, so it must follow each new
        // start and not stay at the previous row's edition.
        EXPECT_EQ(AppBuild::buildType, row.edition);
        EXPECT_EQ(build->hasCDS, row.ordering);
        EXPECT_EQ(build->hasOrderExam, row.ordering);
        EXPECT_FALSE(build->useSSLSyncConnection);

        const auto* addresses = app().getAccessesProxy();
        EXPECT_EQ(addresses->loginAddress(), row.server + "/apps/endpoints/login/");
        EXPECT_EQ(addresses->reportExportByAccNumAddress(), row.server + "/reports/export");
        EXPECT_EQ(addresses->amfChannelURI(), row.server + ":8400/blazeds/messagebroker/amf");
        EXPECT_EQ(addresses->mediaServerRTMPSAddress(),
                  row.secureMedia + ":8443/NorbelCommunicationServer");
        // This address does not follow the edition: it is the same one in all six rows.
        EXPECT_EQ(addresses->qrStatusReportAddress(),
                  "https://velto.example/apps/endpoints/qr-status-report");
        EXPECT_EQ(addresses->termsOfUseLocalAddress(), "assets/data/" + row.terms + "_APP_TOU.txt");
        EXPECT_EQ(addresses->hipaaAgreementLocalFileAddress(),
                  "assets/data/" + row.agreement + "HIPAA_agreement.txt");
    }
}

TEST_F(Startup, OneIdMeansTheTestEditionOnIosOnlyAndADebuggerMovesItsServer)
{
    options.appId = "com.vantorilabs.38QK2071TZ";
    start([](Runtime& device) { device.version = "AND 6"; });
    EXPECT_EQ(AppBuild::buildType, "velto");

    // The callback changes the device before the edition is chosen, so the platform and the
    // debugger flag already count in this start.
    start([](Runtime& device) {
        device.version = "IOS 6";
        device.isDebugger = true;
    });
    EXPECT_EQ(AppBuild::buildType, "veltoTest");
    EXPECT_EQ(app().getAccessesProxy()->amfEndpoint(), "http://192.0.2.10:8400/blazeds");
    EXPECT_EQ(app().getAccessesProxy()->mediaServerAddress(),
              "rtmp://test.example/NorbelCommunicationServer");
}

TEST_F(Startup, AnUnknownIdStopsItWithoutAScreen)
{
    // Ids match as a whole and by case: a capital letter or an added suffix makes a known id
    // unknown.
    for (const QString id : {"x.y", "com.mobile.Velto", "com.mobile.velto.beta"}) {
        options.appId = id;
        try {
            start();
            ADD_FAILURE() << id;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Can not initialize 'none' build for " + id);
        }
        // A failed start must take its stage and facade down with it, so that neither is left as
        // the current one.
        EXPECT_FALSE(Stage::current());
        EXPECT_FALSE(Facade::current());
    }
}

TEST_F(Startup, DisplayModesAnnounceOnlyRealChanges)
{
    start();
    QStringList heard;
    Subscriptions listeners;
    for (const auto& changed :
         {DataNotification::DISPLAYING_DATA_MODE_CHANGED, DataNotification::SESSION_MODE_CHANGED,
          DataNotification::STUDY_SORTING_CHANGED})
        listeners += app().listen(changed, [&](const QString& mode) { heard << mode; });

    auto* modes = app().getViewTypeProxy();
    // Each word goes to all three setters, 24 calls in all, yet only three are announced. A call
    // that changes nothing must stay silent.
    for (const char* word :
         {"all", "mySession", "default", "currentStorage", "", "own", "demoSession", "studyDate"}) {
        modes->setDisplayingDataMode(word);
        modes->setSessionMode(word);
        modes->setStudySorting(word);
    }
    EXPECT_EQ(heard.join(' '), "own demoSession studyDate");
}

TEST_F(Startup, InformationAlwaysOpensAnAlertButTheSameTroubleOnlyOne)
{
    start();
    for (int i = 0; i < 2; ++i) {
        app().sendNotification(AlertNotification::INFO, "Note");
        app().sendNotification(AlertNotification::WARNING, "Refused");
        app().sendNotification(AlertNotification::ERROR, "Lost");
    }
    QStringList texts;
    // The cast to a reference throws if a pop-up is of another type, so this also checks that each
    // one is a SimpleInformationAlert.
    for (PopUp* popUp : running().stage().openPopUps())
        texts << dynamic_cast<SimpleInformationAlert&>(*popUp).information();
    EXPECT_EQ(texts.join(' '), "Note Refused Lost Note");

    // This alert closes by itself after 7000 ms: it is still the fifth pop-up at 6999 and gone one
    // millisecond later. The four above stay open.
    running().showAlert("For a while");
    clock.advance(6999);
    EXPECT_EQ(running().stage().openPopUps().size(), 5u);
    clock.advance(1);
    EXPECT_EQ(running().stage().openPopUps().size(), 4u);
}

TEST_F(Startup, TheSchedulerKeepsOneTimerForEachTask)
{
    start();
    constexpr Notification<> TICK{"tick"};
    int ticks = 0;
    const auto listener = app().listen(TICK, [&] { ++ticks; });
    auto* scheduler = app().retrieveProxy<SchedulerProxy>();

    scheduler->addScheduledTask("task", 100, TICK, true, true);
    // The name is taken, so this add is ignored: there is no second tick at once, and the interval
    // stays 100 and not 10.
    scheduler->addScheduledTask("task", 10, TICK, true, true);
    EXPECT_EQ(ticks, 1);
    clock.advance(60);
    // Starting a running task must not restart its wait. Ticks stay due at 100 and 200 ms, which
    // makes three by 250; a restart at 60 would move them to 160 and 260 and give only two.
    scheduler->startScheduledTask("task");
    clock.advance(190);
    EXPECT_EQ(ticks, 3);

    scheduler->stopScheduledTask("task");
    clock.advance(500);
    // After a stop the full interval runs again from here, with no tick at once.
    scheduler->startScheduledTask("task");
    clock.advance(99);
    EXPECT_EQ(ticks, 3);
    clock.advance(1);
    EXPECT_EQ(ticks, 4);

    // Clearing accepts a name that is not registered. Clearing the scheduler also ends its tasks,
    // so their names are free again.
    for (const char* name : {"Nobody", "SettingsProxy", "SchedulerProxy"})
        app().sendNotification(ServiceNotification::CLEAR_PROXY, name);
    scheduler->addScheduledTask("task", 100, TICK, false, true);
    clock.advance(500);
    // One more tick in 500 ms shows two things: the old repeating timer is gone, as it would have
    // ticked five times, and a task added with false as its fourth argument ticks once.
    EXPECT_EQ(ticks, 5);
}

TEST_F(Startup, RegistersTheModelsAndNavigatorsInTheirOrder)
{
    // The first four come before the edition is known, and the search model depends on it.
    const QStringList first{"ApplicationBuildProxy", "AccessesModelProxy", "ViewTypesProxy",
                            "SettingsProxy"};
    const QStringList beforeSearch{
        "viewProxy",         "ContentLimitProxy",    "UserDataProxy",      "RegisterProxy",
        "DICOMLibraryProxy", "DICOMDataLoaderProxy", "ToolsProxy",         "PlayingProxy",
        "RLProxy",           "MediaConnectorProxy",  "GroupProxy",         "GroupModeProxy",
        "GroupEditingProxy", "NewTextChatProxy",     "MedicalReportProxy", "TempProxy"};
    const QStringList afterSearch{"RPProxy",
                                  "StudyLoadingAutomatizationRPProxy",
                                  "ShareStudyProxy",
                                  "UserNamesProxy",
                                  "StudyCMoveStatusProxy",
                                  "StudiesMoveStatusProxy",
                                  "DeleteStudyProxy",
                                  "OrderExamDataProxy",
                                  "OrderExamProxy",
                                  "ScheduledProxy2",
                                  "CompletedProxy",
                                  "SchedulerProxy"};
    // Ordering and family vary independently, so all four combinations are covered.
    const struct {
        const char* appId;
        QSize screen;
        bool ordering;
        const char* search;
        const char* family;
    } rows[] = {
        {"com.mobile.velto", {1024, 768}, false, "QRProxy2", "Maxi"},
        {"com.korva.mobile", {360, 640}, false, "QRProxy2", "Mini"},
        {"com.vantorilabs.DUV", {360, 640}, true, "QRProxy", "Mini"},
        {"com.vantorilabs.Tanixnova", {1024, 768}, true, "QRProxy", "Maxi"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.appId);
        options.appId = row.appId;
        options.screen = row.screen;
        start();
        const QStringList expected = first +
                                     (row.ordering ? QStringList{"DSProxy"} : QStringList{}) +
                                     beforeSearch + QStringList{row.search} + afterSearch;
        // Only the beginning of the list is compared, so models registered after these do not
        // matter here.
        EXPECT_EQ(app().proxyNames().mid(0, expected.size()), expected);
        EXPECT_FALSE(app().proxyNames().contains(row.ordering ? "QRProxy2" : "QRProxy"));

        const QString family = row.family;
        const QStringList navigators{
            "ApplicationMediator2", "MainViewNavigatorMediator", "LoginNavigatorMediator" + family,
            "ViewerNavigatorMediator" + family, "ConferenceNavigatorMediator" + family};
        EXPECT_EQ(app().mediatorNames().mid(0, navigators.size()), navigators);
        // value() gives an empty string past the end, so a missing mediator fails the comparison
        // and does not crash.
        EXPECT_EQ(app().mediatorNames().value(int(navigators.size())),
                  family == "Maxi" ? "LoginViewMaxiMediator" : "LoginViewMiniMediatorV2")
            << "the sign-in screen gets its mediator when it arrives";
    }
}
