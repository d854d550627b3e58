/*
 * Runs the account form and the earlier login screens through taps and typing, and checks both
 * what they show and what reaches the test server. An answer that should differ from the normal
 * one is queued with server.next before the tap that sends the request. The phone journeys share
 * open and sendWith, while the tablet journey hands its panels two fields directly. The last
 * journey has each older login view refused once and then signs in.
 */
#include "core/view/core/Navigation.h"
#include "objects/registerform/Fields.h"
#include "objects/registerform/RegisterForm.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"
#include "support/Journey.h"
#include "views/login/EarlierLoginViews.h"
#include "views/login/RegistrationViews.h"

using standin::Fault;

namespace {

const QString INACCESSIBLE = "Sorry, for some reason the server is currently inaccessible.";

class SignUp : public Journey {
protected:
    void open()
    {
        start(PHONE);
        Navigation::push<RegistrationViewMini>();
    }

    /// The password and the role have to be given anew each time the form opens.
    static void sendWith(const QString& password, const QString& repetition)
    {
        type("pass", password);
        type("passRepeated", repetition);
        tap("role");
        // The roles lie in a pop-up, so the tap waits for it and looks only inside it.
        tap("Radiologist", waitFor<PopUp>());
        tap("Send");
    }
};

} // namespace

TEST_F(SignUp, SendsTheServersFieldsAndIsRememberedOnTheDevice)
{
    open();
    type("name", "ann lee");
    checkPictures("sign-up");
    EXPECT_EQ(waitFor<TextInput>("pass")->echoMode(), QLineEdit::Password);
    sendWith("a&b=c", "a&b=c");
    waitForText("Your account has been created.");
    // The mail may stay empty and is still sent. The & and = inside the password must arrive as
    // part of its value and not split it into further fields.
    EXPECT_EQ(server.last("register-submit").variables,
              (QMap<QString, QString>{
                  {"name", "ann lee"}, {"mail", ""}, {"pass", "a&b=c"}, {"role", "rad"}}));

    // The account is remembered across a new start, so the form is not requested again and its
    // count stays at 1.
    open();
    waitForText("You already have an account.");
    checkPictures("sign-up-done");
    EXPECT_EQ(server.count("register-form"), 1);
    tap("Back");
    waitFor("loginText");
}

TEST_F(SignUp, MarksWhatIsWrongUntilItIsCorrected)
{
    open();
    sendWith("one", "two");
    EXPECT_EQ(shownTexts().count("This field cann't be empty"), 1);
    EXPECT_TRUE(shows("Sorry, that password didn't match up."));
    checkPictures("sign-up-errors");

    type("name", "demo");
    type("mail", "nowhere");
    sendWith("one", "one");
    waitForText("This is no e-mail address.");
    EXPECT_TRUE(shows("This name is taken."));
    // The first attempt was stopped on the device, so this one, refused for the name and the mail,
    // is the only request.
    EXPECT_EQ(server.count("register-submit"), 1);
    EXPECT_EQ(waitFor<TextInput>("pass")->text(), "");

    type("name", "ann");
    type("mail", "ann@example.org");
    sendWith("one", "one");
    waitForText("Your account has been created.");
}

TEST_F(SignUp, NoAnswerLeavesItStuck)
{
    server.next("register-form", Fault::answer("<form>"));
    open();
    waitForText(INACCESSIBLE);
    checkPictures("sign-up-failed");
    server.next("register-form", Fault::answer("Down for maintenance"));
    tap("Try Again");
    // The text of the first failure may still be on the screen, so the second request has to be
    // awaited before the text proves anything.
    WAIT_FOR(server.count("register-form") == 2);
    waitForText(INACCESSIBLE);
    tap("Try Again");
    type("name", "ann");
    // An auth_error is shown as the general text, an error beside a success wins, and a cut-off
    // answer counts as no answer.
    const std::pair<QByteArray, QString> answers[] = {
        {"<r><auth_error error='x'/></r>", INACCESSIBLE},
        {"<r><regist_success message='Yes'/><regist_error message='Closed.'/></r>", "Closed."},
        {"<r", INACCESSIBLE}};
    for (const auto& [answer, text] : answers) {
        server.next("register-submit", Fault::answer(answer));
        sendWith("one", "one");
        waitForText(text);
        EXPECT_EQ(waitFor<TextInput>("name")->text(), "ann");
    }
}

TEST_F(SignUp, TheTabletShowsOneFieldAtATimeAndChecksThemAll)
{
    start(TABLET);
    Navigation::push<RegistrationViewMaxi>();
    RegistrationPanels& panels = waitFor<RegistrationViewMaxi>()->panels();
    EXPECT_TRUE(shownTexts(&panels).isEmpty());

    RegisterFormItems items;
    for (const QString name : {"First name", "Last name"})
        items.push_back(std::make_shared<RegisterFormItemInfo>(
            RegisterFormItemInfo{.type = "textfield", .label = name, .required = "1"}));
    panels.showState(RegisterState::STATE_FORM, {}, items);
    type("First name", "Ann");
    // Send checks the second field although the first is on show: its error is set at once, but
    // its text appears only after Next.
    tap("Send");
    EXPECT_TRUE(items[1]->error);
    EXPECT_FALSE(shows("cann't"));
    tap("Next");
    EXPECT_TRUE(shows("cann't"));
    EXPECT_FALSE(waitFor("Next")->isEnabled());
    checkPictures("sign-up-tabs");
}

TEST_F(SignUp, EachEarlierScreenShowsARefusalAndSignsIn)
{
    const std::tuple<const char*, Device, ViewClass> screens[] = {
        {"qel-2", PHONE, viewClass<QELLoginViewMiniV2>()},
        {"tanix", PHONE, viewClass<TanixLoginViewMini>()},
        {"qel", PHONE, viewClass<QELLoginViewMini>()},
        {"qel", TABLET, viewClass<QELLoginViewMaxi>()},
        {"qel-2", TABLET, viewClass<QELLoginViewMaxiV2>()},
        {"tanix", TABLET, viewClass<TanixLoginViewMaxi>()}};
    for (const auto& [name, device, screen] : screens) {
        start(device);
        navigator().setFirstView(screen);
        settle();
        checkPictures(QString("earlier-sign-in-") + name);
        server.next("login", Fault::answer("<r><auth_error error='Not today.'/></r>"));
        type("loginText", "demo");
        type("passwordText", "demo");
        pressKey(Qt::Key_Return);
        waitForText("Not today.");
        // Only this view puts the error in place of the form, so Try Again has to bring the fields
        // back before signIn can type.
        const bool hasErrorPanel = screen == viewClass<QELLoginViewMiniV2>();
        EXPECT_EQ(findShown("loginText") == nullptr, hasErrorPanel);
        if (hasErrorPanel)
            tap("Try Again");
        signIn();
    }
}
