/*
 * Starts from the main menu and checks where its tiles lead, what the settings change, and how the
 * help guides and first screens behave. Routes are checked by the type name of the current view
 * and the depth of the navigator, effects by the text on screen and the models behind it. The
 * journeys about settings start the app a second time within one test, to see that the values were
 * stored and not just held in memory.
 */
#include "core/model/core/SettingsProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/ContentLimitProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Spinners.h"
#include "platform/ui/Toggles.h"
#include "platform/ui/ViewNavigator.h"
#include "support/Journey.h"
#include "views/core/Masked.h"
#include "views/menu/MainMenuViews.h"

namespace {

class Menu : public DeviceJourney {};
ON_PHONE_AND_TABLET(Menu);

TEST_P(Menu, EachTileOpensItsFeature)
{
    // One table serves both kinds of device: the same tile must open the phone or the tablet
    // variant of its view.
    const struct {
        const char* tile;
        const char* phone;
        const char* tablet;
    } features[] = {
        {"searchMenuItem", "SimpleSearchViewMini", "SimpleSearchViewMaxi"},
        {"myListMenuItem", "ReviewedPatientListViewMini", "ReviewedPatientListViewMaxi"},
        {"myPatientsMenuItem", "CompletedPatientListViewMini", "CompletedPatientListViewMaxi"},
        {"scheduledPatientsMenuItem", "ScheduledPatientListViewMini",
         "ScheduledPatientListViewMaxi"},
        {"viewerMenuItem", "ViewerViewMini", "ViewerViewMaxi"},
        {"videoChatMenuItem", "GroupListViewMini2", "GroupListViewMaxi"},
        {"settingsMenuItem", "SettingsViewMini", "SettingsViewMaxi"},
    };
    for (const Word appId : AppId::ALL) {
        start(appId);
        signIn();
        for (const auto& feature : features) {
            tap(feature.tile);
            EXPECT_EQ(viewType(), isPhone() ? feature.phone : feature.tablet);
            // Every tile is tapped from the menu, so the menu has to be back before the next one.
            send(ViewNotification::POP_TO_MENU);
        }

        // The counter and the subscription are new in each round, so an earlier edition cannot add
        // to the count. Exactly one notification is allowed per tap.
        int reloads = 0;
        const Subscription listener =
            app().listen(DataNotification::UPDATE_STUDY_LISTS, [&] { ++reloads; });
        tap("reloadContentMenuItem");
        EXPECT_EQ(reloads, 1);

        if (isPhone() && appId == AppId::VELTO) {
            tap("sharedExamsMenuItem");
            EXPECT_EQ(viewType(), "StudiesViewMini");
            // The tile opens a general studies view, so the view type alone does not prove that
            // shared exams are shown; the mode does.
            EXPECT_EQ(app().getViewTypeProxy()->displayingDataMode(), DataMode::SHARED_MODE);
        }
    }
}

TEST_P(Menu, AnonymizingMasksThePatientListsAlsoAfterARestart)
{
    // Taps a menu tile, so the menu must be showing when this is called.
    const auto openCompleted = [](const QString& expected) {
        tap("myPatientsMenuItem");
        waitForText(expected);
    };
    start();
    signIn();
    openCompleted("Gallo");
    send(ViewNotification::POP_TO_MENU);
    tap("settingsMenuItem");
    tap("anonymizeSwitch");
    tap("Back");
    openCompleted(Masked::PATIENT);
    EXPECT_FALSE(shows("Gallo"));

    // The switch is not touched again, so the mask can only come from the stored setting.
    start();
    signIn();
    openCompleted(Masked::PATIENT);
    EXPECT_FALSE(shows("Gallo"));
}

TEST_P(Menu, ThePatientListsNeedConnectIds)
{
    start();
    signIn("basic");
    for (const char* tile : {"myPatientsMenuItem", "scheduledPatientsMenuItem"}) {
        tap(tile);
        waitForText("You are currently not set up for this feature. Contact your administrator.");
        checkPictures("menu-alert");
        tap("OK");
        // The depth is still that of the menu, so neither tile has opened a list behind its alert.
        EXPECT_EQ(navigator().length(), 2);
    }
}

TEST_P(Menu, SettingsTakeEffectAtOnceAndSurviveARestart)
{
    start();
    signIn();
    tap("settingsMenuItem");
    EXPECT_EQ(waitFor<Button>("contentLimit")->text(), isPhone() ? "1" : "2");
    EXPECT_TRUE(shows("1 hour"));
    checkPictures("settings");

    tap("contentLimit");
    checkPictures("settings-number");
    // The choices start at 1, so index 3 stands for 4, the number expected from the model below.
    waitFor<SpinnerList>()->setSelectedIndex(3);
    tap("OK");
    tap("autologoutSwitch");
    auto* slider = waitFor<Slider>();
    // Taps the place of 24 on the slider, which counts hours; 24 × 3,600 × 1,000 gives the
    // 86,400,000 milliseconds checked below.
    tap(slider, slider->positionOf(24));
    tap("anonymizeSwitch");
    const SettingsProxy* settings = app().getSettingsProxy();
    EXPECT_EQ(app().getContentLimitProxy()->maxStudiesNumber(), 4);
    EXPECT_EQ(settings->autologoutTimeout(), 86400000);
    EXPECT_TRUE(settings->autologoutPolicy() && settings->anonymize());
    tap("Home");
    waitFor<MainMenuView>();

    start();
    signIn();
    tap("settingsMenuItem");
    EXPECT_EQ(waitFor<Button>("contentLimit")->text(), "4");
    EXPECT_TRUE(shows("24 hours"));
    EXPECT_TRUE(waitFor<ToggleSwitch>("anonymizeSwitch")->isSelected());
    tap("Back");
    waitFor<MainMenuView>();
}

using Help = Journey;

TEST_F(Help, LeadsThroughBothGuidesAndBackLeavesThemAll)
{
    start();
    signIn();
    tap("helpContentMenuItem");
    // The button of the guide now showing is disabled, which marks where the user is.
    EXPECT_FALSE(waitFor<Button>("User Interface")->isEnabled());
    checkPictures("guide-interface");
    tap("Viewport");
    EXPECT_EQ(viewType(), "ViewportGuideViewMaxi");
    checkPictures("guide-viewport");
    tap("User Interface");
    // The menu stands at a depth of 2 and each of the three guide views opened has added one. A
    // single Back must remove all three.
    EXPECT_EQ(navigator().length(), 5);
    tap("Back");
    EXPECT_EQ(viewType(), "MainMenuViewMaxi");
}

TEST_F(Help, TheFirstScreensAlsoFitADenseSmallPhone)
{
    for (const Word appId : {AppId::VELTO, AppId::KORVA}) {
        start({"Dense", {640, 960}, 320}, appId);
        // The edition is part of the picture's name, so the two rounds are not compared with the
        // same picture.
        checkPictures("signin-dense-" + appId);
        signIn();
        checkPictures("menu-dense-" + appId);
    }
}

} // namespace
