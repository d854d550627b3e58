/*
 * Drives the application against a test server from the sign-in form through the agreement to the
 * menu and back, and checks the failures, the reminder, the terms and the about page. SignIn gives
 * its tests attempt, which submits the form without waiting, so that a test can look at whatever
 * comes next. Faults are queued on the server before the request they are meant for. SignOut
 * registers models that write to one shared list, so the course of a sign-out can be compared word
 * by word.
 */
#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/model/signin/UserNamesProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"
#include "records/core/AppBuild.h"
#include "support/Journey.h"
#include "support/Values.h"
#include "views/login/AcceptTermsOfUse.h"
#include "views/login/LoginViews.h"
#include "views/menu/MainMenuViews.h"

using standin::Fault;

namespace {

class SignIn : public DeviceJourney {
protected:
    // Submits the form and does not wait for the outcome, which may be the agreement, the menu or
    // an error; the caller has to wait for the one it expects. Journey::signIn, in contrast, goes
    // on until the menu is there.
    void attempt(const QString& name, const QString& password)
    {
        // A failed attempt leaves this button on the screen, so a test can call attempt again
        // directly after a failure.
        if (findShown("Try Again"))
            tap("Try Again");
        type("loginText", name);
        type("passwordText", password);
        tap("loginBut");
    }

    static QString typed(const QString& field) { return waitFor<TextInput>(field)->text(); }
};
ON_PHONE_AND_TABLET(SignIn);

TEST_P(SignIn, LeadsThroughTheAgreementToTheMenuOfEveryEdition)
{
    struct Screens {
        Word appId;
        const char* brand;
        ViewClass phoneLogin, tabletLogin, phoneMenu, tabletMenu;
    };
    // The first is for a phone and the second for a tablet. Only the last two rows below have
    // menus of their own.
    const auto generic = std::pair{viewClass<MainMenuViewMini>(), viewClass<MainMenuViewMaxi>()};
    const Screens editions[] = {
        {AppId::VELTO, "Velto", viewClass<QELLoginViewMiniV3>(), viewClass<QELLoginViewMaxiV3>(),
         generic.first, generic.second},
        {AppId::VELTO_CDS, "Velto", viewClass<QELLoginViewMiniV3>(),
         viewClass<QELLoginViewMaxiV3>(), generic.first, generic.second},
        {AppId::TANIX, "Tanixnova", viewClass<TanixLoginViewMini2>(),
         viewClass<TanixLoginViewMaxi2>(), generic.first, generic.second},
        {AppId::DUV, "Tanixnova", viewClass<DUVLoginViewMini>(), viewClass<DUVLoginViewMaxi>(),
         generic.first, generic.second},
        {AppId::VELTO_TEST, "Tanixnova", viewClass<TanixLoginViewMini2>(),
         viewClass<TanixLoginViewMaxi2>(), viewClass<MainMenuTaniXViewMini>(),
         viewClass<MainMenuTaniXViewMaxi>()},
        {AppId::KORVA, "KORVA", viewClass<KORVALoginViewMini3>(), viewClass<KORVALoginViewMaxi3>(),
         viewClass<MainMenuKORVAViewMini>(), viewClass<MainMenuKORVAViewMaxi>()},
    };
    for (const Screens& edition : editions) {
        start(edition.appId);
        SCOPED_TRACE(AppBuild::buildType);
        const ViewClass login = isPhone() ? edition.phoneLogin : edition.tabletLogin;
        EXPECT_TRUE(login.isInstance(activeView()));
        checkPictures("signin-" + AppBuild::buildType);

        attempt("demo", "demo");
        waitForText(QString(edition.brand) + " Security Agreement");
        // The agreement lies over the sign-in screen and is not pushed, so the navigator still
        // holds one view.
        EXPECT_EQ(navigator().length(), 1);
        tap("Accept");
        EXPECT_TRUE((isPhone() ? edition.phoneMenu : edition.tabletMenu).isInstance(activeView()));
        checkPictures("menu-" + AppBuild::buildType);

        signOut();
        EXPECT_TRUE(login.isInstance(activeView()));
        EXPECT_EQ(typed("loginText"), "demo");
        EXPECT_EQ(typed("passwordText"), "");
    }
}

TEST_P(SignIn, DecliningBringsTheFormBackWithoutThePasswordAndAcceptingHoldsForTheRun)
{
    start();
    attempt("demo", "demo");
    const auto* agreement = waitFor<AcceptTermsOfUse>();
    // A phone 400 wide gives an agreement 360 wide, a tablet 1000 wide one of 850.
    EXPECT_EQ(agreement->size(), GetParam().screen * (isPhone() ? 0.9 : 0.85));
    checkPictures("agreement");
    tap("Decline");
    EXPECT_EQ(app().getUserDataProxy()->getStatus(), LoginStatus::LOGGED_OUT);
    EXPECT_EQ(typed("passwordText"), "");

    signIn();
    signOut();
    // Acceptance belongs to the run and not to the user: a second user reaches the menu without
    // tapping Accept.
    attempt("okafor", "demo");
    waitFor<MainMenuView>();
    EXPECT_EQ(UserData::userFullName(), "Okafor, Daniel");

    navigator().popView();
    settle();
    EXPECT_TRUE(findShown<MainMenuView>()) << "the sign-in screen passes a signed-in user on";

    // A new run finds the last name again, but the acceptance was not kept, so the agreement is
    // asked for once more.
    start();
    EXPECT_EQ(typed("loginText"), "okafor");
    attempt("okafor", "demo");
    waitFor<AcceptTermsOfUse>();
}

TEST_P(SignIn, ASuccessThatArrivesBehindAnotherScreenLeavesNoPassword)
{
    start(AppId::KORVA);
    // The real answer is held back, so the direct call of loggedIn below is what signs the user
    // in, and it comes while the reminder is open and the password has already been typed.
    server.next("login", Fault::hold());
    attempt("demo", "demo");
    tap("Forgot Password?");
    app().getUserDataProxy()->loggedIn("1", "demo", "", "", false, {});
    tap("Accept");
    signOut();
    EXPECT_EQ(typed("passwordText"), "");
}

TEST_P(SignIn, ExplainsEachFailureAndLetsTheUserTryAgain)
{
    const QString inaccessible = "Sorry, for some reason the server is currently inaccessible.";
    start();
    attempt("demo", "wrong");
    waitForText("Wrong user name or password.");
    checkPictures("signin-error");

    server.setDown(true);
    attempt("demo", "demo");
    waitForText(inaccessible);
    server.setDown(false);

    // Both elements stay open, so the answer arrives but cannot be parsed as XML.
    server.next("login", Fault::answer("<r><user>"));
    attempt("demo", "demo");
    waitForText("not well-formed");

    server.next("login", Fault::hold());
    attempt("demo", "demo");
    waitFor("connectingGroup");
    checkPictures("signin-connecting");
    advance(60000);
    waitForText(inaccessible);

    server.heal();
    attempt("demo", "demo");
    waitFor<AcceptTermsOfUse>();
}

TEST_P(SignIn, SendsTheEscapedNameAndOnlyTheDigestOfThePassword)
{
    start();
    attempt("a é/Ж+@.~", "é");
    waitForText("Wrong user name or password.");
    // The name is escaped by character code and not by UTF-8 bytes: é is %E9 and Ж, above 255,
    // becomes %u0416, while +, @ and the dot stay. The last part has 32 hexadecimal digits in
    // place of the password.
    EXPECT_EQ(server.last().path,
              "/apps/endpoints/login/a%20%E9%2F%u0416+@.%7E/66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST_P(SignIn, EnterMovesToTheEmptyFieldAndNothingIsSentUntilBothAreFilled)
{
    start();
    type("passwordText", "demo");
    tap("loginBut");
    type("passwordText", "demo");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitFor("loginText")->hasFocus());
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitFor("loginText")->hasFocus());
    EXPECT_EQ(app().getUserDataProxy()->getStatus(), LoginStatus::LOGGED_OUT);
    EXPECT_EQ(waitFor<TextInput>("passwordText")->echoMode(), QLineEdit::Password);

    type("loginText", "demo");
    pressKey(Qt::Key_Return);
    waitFor<AcceptTermsOfUse>();
    // Of one tap and three presses of Return, only the last found both fields filled, so exactly
    // one request may have gone out.
    EXPECT_EQ(server.count("login"), 1);
}

TEST_P(SignIn, TheTermsOpenWithoutTheServerAndCanOnlyBeClosed)
{
    server.setDown(true);
    start();
    tap(isPhone() ? "Terms" : "termsButton");
    waitForText("Velto Terms of Use");
    EXPECT_FALSE(findShown("Accept"));
    checkPictures("terms");
    tap("Close");

    // A text that cannot be read still leaves Accept to tap. The acceptance counts, and the next
    // message is about the server, which has been down since before the start.
    dynamic_cast<ILoginView*>(activeView())->openTerms("assets/data/missing.txt");
    waitForText("could not be read");
    tap("Accept");
    EXPECT_TRUE(app().getUserDataProxy()->termsAccepted());
    waitForText("currently inaccessible");
}

TEST_P(SignIn, TheReminderReportsTheServersTextAndKeepsWhatWasTyped)
{
    start();
    type("loginText", "half typed");
    tap("Forgot Password?");
    checkPictures("reminder");
    tap("Send Reminder");
    type("userDataInput", "a/é?#%@~");
    pressKey(Qt::Key_Return);
    waitForText("There is no account");
    EXPECT_EQ(server.count("password"), 1);
    // Unlike the sign-in path, this one is escaped as UTF-8, so é takes two bytes, %C3%A9, and ~
    // stays as it is.
    EXPECT_EQ(server.last().path, "/apps/endpoints/password/a%2F%C3%A9%3F%23%25@~");

    for (const auto& [fault, text] : {std::pair{Fault::status(500), "The server is inaccessible."},
                                      {Fault::answer("<a><b>"), "Data error: "}}) {
        server.next("password", fault);
        // Each pass starts from the failure of the one before, the first from the missing account,
        // and sends again without typing.
        tap("Try Again");
        tap("Send Reminder");
        waitForText(text);
    }
    tap("Try Again");
    type("userDataInput", "demo@northfield.example");
    tap("Send Reminder");
    waitForText("A reminder has been sent");
    checkPictures("reminder-sent");
    tap("OK");
    EXPECT_EQ(typed("loginText"), "half typed");
}

TEST_P(SignIn, AboutUsShowsTheServersPageOrSaysThatItCannot)
{
    start();
    tap("About Us");
    waitForText("Northfield Imaging");
    checkPictures("about");
    server.setDown(true);
    send(ViewNotification::LOAD_ABOUT_US);
    waitForText("currently inaccessible. Please try once again.");
    tap("Back");
    waitFor("loginText");
    EXPECT_TRUE(findShown("Forgot Password?"));
}

class SignOut : public Journey {
protected:
    // Both kinds write to the list of the fixture, so calls on different models end up in one
    // sequence.
    struct Clearable : Proxy, IClearable {
        Clearable(const QString& name, QStringList& story) : Proxy(name), story(story) {}
        void clear() override { story << "clear " + proxyName(); }
        QStringList& story;
    };
    // Is clearable and a session model at once. The expected list below has "end mover" alone, so
    // a sign-out must call endSession and not clear as well.
    struct SessionModel : Clearable, ISessionModel {
        using Clearable::Clearable;
        void endSession() override { story << "end " + proxyName(); }
    };

    QStringList story;
};

TEST_F(SignOut, EmptiesEveryModelOnceAlsoThoseRegisteredLater)
{
    start();
    app().registerProxy<Clearable>("list", story);
    app().registerProxy<SessionModel>("mover", story);
    const Subscription status =
        app().listen(LoginNotification::LOGGIN_STATUS,
                     [&](const QString&, const QString& word) { story << word; });
    // Nobody is signed in yet, so the command must neither report a status nor touch a model.
    send(LoginNotification::LOGOUT_COMMAND);
    EXPECT_TRUE(story.isEmpty());

    signIn();
    constexpr TempKey<QString> note{Word{"note"}};
    app().tempProxy()->setProperty(note, "a patient");
    app().getViewTypeProxy()->setDisplayingDataMode(DataMode::SHARED_MODE);
    story.clear();
    signOut();
    // The status goes out before these models are emptied, so a listener to it comes first.
    EXPECT_EQ(story, QStringList({"loggedOut", "clear list", "end mover"}));
    EXPECT_EQ(app().tempProxy()->getProperty(note), "");
    EXPECT_EQ(app().getViewTypeProxy()->displayingDataMode(), DataMode::ALL);
    EXPECT_TRUE(UserData::userName.isEmpty() && UserData::connectIds.isEmpty());
    EXPECT_TRUE(AppData::faxEnabled) << "the rights stay until the next sign-in";

    signIn("basic");
    EXPECT_FALSE(AppData::faxEnabled || AppData::keyImagesEnabled || AppData::qrAnyRefPhysician);
}

TEST_F(SignOut, LeavesTheNextUserNothingOfTheFirstUsersPatients)
{
    const auto patients = [this] {
        send(DataNotification::RELOAD_STUDY_AND_COMPARE);
        waitUntil(
            [] { return app().dicomLibrary()->getStudiesLoadingStatus() == Status::COMPLETE; });
        QStringList names;
        for (const StudyPtr& study : app().dicomLibrary()->getUnfilteredStudyList())
            names << study->patientName;
        return names;
    };
    start();
    // A study that is still importing arms the timer which asks for the list again.
    server.world()->studies.front().listsUntilImported = 5;
    signIn();
    ASSERT_TRUE(patients().contains("Alvarez, Maria"));
    signOut();
    EXPECT_TRUE(app().dicomLibrary()->getUnfilteredStudyList().empty());
    // Fifteen minutes let that timer run out. Any status but NOT_LOADED would mean that the list
    // had been asked for with nobody signed in.
    advance(900000);
    EXPECT_EQ(app().dicomLibrary()->getStudiesLoadingStatus(), Status::NOT_LOADED);

    signIn("okafor");
    EXPECT_FALSE(patients().contains("Alvarez, Maria"));
}

TEST_F(SignOut, ResetsTheDirectoryOfUsersWhichAFailedReloadKeeps)
{
    start();
    signIn();
    auto* directory = app().retrieveProxy<UserNamesProxy>();
    const Subscription status = app().listen(DataNotification::USER_NAME_LIST_STATUS_CHANGED,
                                             [&](const QString& word) { story << word; });
    // The second call comes while the first is still loading and reports nothing new, which is why
    // the list at the end has one "loading" before "complete".
    directory->load();
    directory->load();
    WAIT_FOR(directory->status() == Status::COMPLETE);
    // Well-formed but without users, which counts as an error; the list from the first load stays.
    server.next("user-list", Fault::answer("<r/>"));
    directory->load();
    WAIT_FOR(directory->status() == Status::ERROR);
    EXPECT_EQ(directory->information(), "Data error.");
    const std::vector<UserPtr>& kept = present(directory->userNamesArray());
    ASSERT_GT(kept.size(), 1u);
    EXPECT_EQ(kept[1]->lastName, "Okafor");

    signOut();
    EXPECT_FALSE(directory->userNamesArray());
    // Sign-out empties the directory without reporting a status, so the list ends with the failed
    // reload.
    EXPECT_EQ(story, QStringList({"loading", "complete", "loading", "error"}));
}

} // namespace
