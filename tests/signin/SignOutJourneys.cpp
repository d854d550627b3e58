// Signing out while everything runs at once, and what the next user finds afterwards.
#include "conference/ConferenceJourney.h"
#include "core/model/search/QRProxyBase.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/LoginNotification.h"
#include "core/view/core/Navigation.h"
#include "platform/net/Http.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewNavigator.h"
#include "records/core/Modes.h"
#include "records/reports/ReportViewData.h"
#include "records/search/FoundStudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "services/mypatients/MyPatientsChoices.h"
#include "services/synchronization/SyncRecords.h"
#include "standin/GroupEndpoints.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/search/mini/CFindFormViewMini.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryFile>

#include <unistd.h>

using standin::Fault;

namespace {

// Looked for as plain text in screens, files and output, so it must not occur there by chance, as
// "demo" would, which is also the user's name.
constexpr char PASSWORD[] = "Pw-of-Helen-Grey";

/// Gathers what the process writes to its standard output and error while it lives.
class CapturedOutput {
public:
    // Works on the file descriptors and not on the C++ streams, so text written through C's stdio
    // or straight to a descriptor is caught as well. Both streams go to one temporary file.
    CapturedOutput()
    {
        if (!_file.open())
            throw std::runtime_error("There is no room for the output");
        // What was buffered before belongs to the old output; unflushed, it would end up in the
        // file.
        std::fflush(nullptr);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            // Stdout is saved first and stderr second, and restore depends on that order.
            _saved.push_back(::dup(stream));
            ::dup2(_file.handle(), stream);
        }
    }

    ~CapturedOutput() { restore(); }

    QByteArray take()
    {
        restore();
        // The writing moved the offset that the file shares with the two streams, so reading has
        // to go back to the start.
        _file.seek(0);
        return _file.readAll();
    }

private:
    void restore()
    {
        // Buffered text must reach the file before the streams point elsewhere, or the end of the
        // output would be missing from the capture.
        std::fflush(nullptr);
        for (std::size_t index = 0; index < _saved.size(); ++index) {
            ::dup2(_saved[index], index == 0 ? STDOUT_FILENO : STDERR_FILENO);
            ::close(_saved[index]);
        }
        // Makes a second call do nothing: the destructor calls restore again after take, when the
        // saved descriptors are already closed.
        _saved.clear();
    }

    QTemporaryFile _file;
    std::vector<int> _saved;
};

/// Every byte of every file below the folder.
QByteArray contentsOf(const QString& folder)
{
    QByteArray contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // The name goes in with the contents, so a secret in a file name is found too.
        if (file.open(QIODevice::ReadOnly))
            contents += file.fileName().toUtf8() + '\n' + file.readAll() + '\n';
    }
    return contents;
}

// Sets up a first user with much under way and a colleague who must find none of it. A test calls
// startEverything, signs out, signs the colleague in while the server fails, and then tours the
// screens, where look compares what is shown with the secrets gathered from the server's data.
class SignOutMidway : public ConferenceJourney {
protected:
    void SetUp() override
    {
        const auto world = server.world();
        world->accountNamed("demo")->password = PASSWORD;
        // Her colleague works elsewhere, and sees neither her patient lists nor her groups.
        world->accountNamed("okafor")->company = "Riverside Clinic";
        for (const char* id : {"41", "42"})
            world->state<standin::Groups>().find(id)->memberIds = QStringList{"14"};
        // Comes last, because which patients are secret depends on the company just given to the
        // colleague.
        gatherSecrets();
    }

    /// The names, ids and accession numbers of each patient whom the colleague never sees, and
    /// the exams and the report texts that only the first user's patients have.
    void gatherSecrets()
    {
        const auto world = server.world();
        const standin::Account& colleague = *world->accountNamed("okafor");
        QStringList colleagues;
        for (const standin::Study& study : world->studies) {
            const standin::Account* referrer = world->account(study.referrerId);
            // A study is open to the colleague when its referrer is of the same company and it
            // lies at most 30 days from now, before or after: 30 days counts, 31 does not.
            // Ownership opens it at any age.
            const bool listed = referrer && referrer->company == colleague.company &&
                                std::abs(study.when.daysTo(world->now)) <= 30;
            // Keeps the patient and not the study: one open study takes all of the patient's names
            // and numbers off the secrets, since the colleague may rightly see them.
            if (listed || !study.ownershipFor(colleague).isEmpty())
                colleagues << study.patient.id;
        }
        // Besides the patients: her own sessions, and what she wrote in a conference.
        _secrets = QStringList{"CT Chest with contrast",   "MR Thoracic spine",
                               "Enlarging 10 mm nodule",   "Pulmonary hamartoma",
                               "Mild degenerative change", "Tumour board",
                               "Chest follow-up",          "the nodule has grown"};
        for (const standin::Study& study : world->studies) {
            if (colleagues.contains(study.patient.id))
                continue;
            _secrets << study.patient.name << study.patient.id << study.accessionNumber;
            _secretStudies << study.nodeId;
            // "Alvarez, Maria" also gives "Alvarez", which finds a family name shown alone. Names
            // of four letters or fewer are left out, as so short a text could be part of another
            // word.
            if (const QString family = study.patient.name.section(',', 0, 0); family.size() > 4)
                _secrets << family;
        }
        _secrets.removeDuplicates();
    }

    /// Each secret that a text of the screen holds, with the text, and each picture of a secret
    /// patient on display.
    QStringList leaks() const
    {
        QStringList found;
        for (const QString& text : everyText()) {
            for (const QString& secret : _secrets) {
                if (text.contains(secret))
                    found << secret + " in \"" + text + '"';
            }
        }
        // Covers the whole tree below the stage, hidden widgets included, so a display that is out
        // of sight but still holds a picture counts.
        for (const QWidget* widget : Stage::current()->findChildren<QWidget*>()) {
            const auto* display = dynamic_cast<const ImageDisplay*>(widget);
            if (display && display->image() &&
                _secretStudies.contains(display->image()->parentStudyNodeID))
                found << "a picture of " + display->image()->parentStudyNodeID;
        }
        return found;
    }

    /// The secrets that the server has seen: the password, its digest and the session cookies.
    QStringList credentials() const
    {
        QStringList found{PASSWORD,
                          QCryptographicHash::hash(PASSWORD, QCryptographicHash::Md5).toHex()};
        for (const standin::Request& request : server.requests()) {
            // From "a=1; b=2=3" this takes the values "1" and "2=3": all that follows the first
            // equals sign, without the spaces around it.
            for (const QString& cookie : request.cookies.split(';', Qt::SkipEmptyParts))
                found << cookie.section('=', 1).trimmed();
        }
        // A cookie without a value gives an empty string, which any text contains, so it would be
        // reported everywhere.
        found.removeAll({});
        found.removeDuplicates();
        return found;
    }

    /// Each of the secrets and credentials that the bytes hold.
    QStringList disclosed(const QByteArray& bytes) const
    {
        const QString text = QString::fromUtf8(bytes);
        QStringList found;
        for (const QString& secret : _secrets + credentials()) {
            if (text.contains(secret))
                found << secret;
        }
        return found;
    }

    /// Waits for what the screen asked for, and then for whatever that asked for.
    void look(const QString& where) const
    {
        // A held answer keeps its request active, so the server has to release its answers before
        // the first look.
        waitUntil([] { return Http::activeRequests() == 0; }, "the answers on " + where);
        settle();
        EXPECT_EQ(leaks(), QStringList()) << "on " << where;
    }

    static void press(const QString& name) { tap(waitFor<Button>(name)); }

    /// Opens the picker of studies on the form of a new group, and ticks the patient's row.
    void pickStudies(const QString& patient = {}) const
    {
        if (isPhone())
            tap("Studies");
        tap("Select studies");
        if (!patient.isEmpty())
            tap(patient);
    }

    /// Everything that the first user can have running at once, all of it waiting for the server.
    void startEverything()
    {
        Journey::start(GetParam());
        signIn("demo", PASSWORD);
        waitForStudies();
        tap("myListMenuItem");
        waitForText("Alvarez, Maria");
        ASSERT_NE(leaks(), QStringList()) << "the check sees what is on display";
        send(ViewNotification::POP_TO_MENU);
        tap("videoChatMenuItem");
        tap("New session");
        type("Session title", "Alvarez review");
        pickStudies("Alvarez, Maria");

        join(Session::TWO_STUDIES);
        const QString colleague = admit("marchetti");
        tap("Send");
        type("Message", "Alvarez, Maria: the nodule has grown.");
        tap("Send");
        receive(colleague, {{"letter", ChatService::getChatMessageObject(
                                           "Brennan next?", "marchetti", "(Mar 7 9:5 GMT+2:00)")}});

        // Each stream stops after its first pictures.
        for (int series = 0; series < 4; ++series)
            server.next("study/images/", Fault::holdAfter(60000));
        const StudyPtr ct = libraryStudy(Exam::CT);
        send(ViewNotification::VIEW_STUDY, ct);
        waitUntil([&] { return !ct->seriesLibrary.front()->loadedImagesInfoList->isEmpty(); },
                  "the first pictures");
        // From here on a pattern repeats: queue the hold, act, then wait until the server has
        // counted the request. The wait proves that the request is under way and keeps the next
        // hold from meeting it instead of its own.
        server.next("messagebroker", Fault::hold());
        tap("Window Presets");
        tap("Brain");
        tap(&display(), {2, 2});
        WAIT_FOR(server.count("messagebroker") == 1);

        // The first of three searches. The second, from the form, is answered, as the retrieval
        // needs a row to tick; the third asks for page 2 and is held again, which makes the count
        // 3.
        server.next("cfind", Fault::hold());
        tap("Comparisons");
        WAIT_FOR(server.count("cfind") == 1);

        isPhone() ? Navigation::push<CFindFormViewMini>() : Navigation::push<QRViewMaxi>();
        type("Patient name", "Miller");
        press("Search");
        WAIT_FOR(app().getSearchProxy()->studiesListState() == QRProxyState::COMPLETE);
        settle();
        auto* results = waitFor<List<FoundStudyPtr>>();
        tap(waitFor<CheckBox>({}, results->rowAt(0)));
        server.next("cmove", Fault::hold());
        tap("Retrieve");
        WAIT_FOR(server.count("cmove") == 1);
        server.next("cfind", Fault::hold());
        app().getSearchProxy()->getPage(2);
        WAIT_FOR(server.count("cfind") == 3);

        server.next("share/study-shared-with", Fault::hold());
        send(ViewNotification::OPEN_SHARE_STUDY, {ct});
        WAIT_FOR(server.count("share/study-shared-with") == 1);

        // The update sends two list requests, and each needs a hold of its own.
        server.next("plist/json", Fault::hold());
        server.next("plist/json", Fault::hold());
        send(DataNotification::UPDATE_STUDY_LISTS);
        WAIT_FOR(server.count("plist/json") == 4);
        server.next("plist/json", Fault::hold());
        send(ViewNotification::OPEN_MY_PATIENTS,
             {{&navigator()}, "Last 7 days", ContentType::MY_PATIENTS_AND_GROUP});
        WAIT_FOR(server.count("plist/json") == 5);

        server.next("hl7-report", Fault::hold());
        send(ViewNotification::OPEN_REPORT_VIEW, libraryStudy(Exam::MR));
        WAIT_FOR(server.count("hl7-report") == 1);
        // The sign-out has to meet a stream and a conference that are still alive, or the tests
        // would not cover ending them.
        ASSERT_EQ(ct->seriesLibrary.front()->status.get(), Status::LOADING) << "still streaming";
        ASSERT_EQ(connector().status(), NetworkStatus::CONNECTED);
    }

    /// Lets every late answer of the first user's session arrive, and every timer run out.
    void letTheLateAnswersArrive()
    {
        const auto answer = [this] {
            server.release();
            waitUntil([] { return Http::activeRequests() == 0; }, "the late answers");
            settle();
        };
        answer();
        // The steps add up to 937250 milliseconds, over 15 minutes. After each one the answers are
        // awaited again, because a timer that runs out may send a request of its own.
        for (const qint64 step : {250, 2000, 5000, 30000, 900000}) {
            advance(step);
            answer();
        }
    }

    /// While the server fails every request of the colleague, what is on screen can only be what
    /// the application kept.
    void signInAsTheColleagueWhileTheServerFails()
    {
        // The login is not in the list, so the colleague can still sign in.
        for (const char* path : {"studies/", "plist/json", "spl/json", "avc-group/", "dicom-net/",
                                 "share/", "study/", "user-search/", "messagebroker"})
            server.always(path, Fault::status(500));
        signIn("okafor");
        letTheLateAnswersArrive();
        visitTheMenu();
        // The lists that failed have to be asked for anew. visitEverything takes its study from
        // the library, so the studies must be there before this method returns.
        server.heal();
        send(DataNotification::UPDATE_STUDY_LISTS);
        send(DataNotification::RELOAD_STUDY_AND_COMPARE);
        waitForStudies();
    }

    void visitTheMenu()
    {
        look("the menu");
        for (const char* tile :
             {"myListMenuItem", "myPatientsMenuItem", "scheduledPatientsMenuItem",
              "sharedExamsMenuItem", "searchMenuItem", "viewerMenuItem", "videoChatMenuItem",
              "settingsMenuItem"}) {
            if (!findShown(tile))
                continue;
            tap(tile);
            look(tile);
            // The tiles are looked for on the menu, so each visit must end there.
            send(ViewNotification::POP_TO_MENU);
        }
    }

    /// Every screen that the colleague reaches, each checked for the secrets.
    void visitEverything()
    {
        visitTheMenu();
        send(GroupNotification::LOAD_GROUP_LIST);
        waitUntil([] { return app().getGroupProxy()->status() == Status::COMPLETE; });
        join(Session::SHARED);
        tap("Send");
        look("the conference");
        send(MediaNotification::DISCONNECT);
        send(ViewNotification::POP_TO_MENU);
        tap("videoChatMenuItem");
        tap("New session");
        look("a new group");
        pickStudies();
        look("the picker of studies");
        send(ViewNotification::POP_TO_MENU);
        const StudyPtr own = app().dicomLibrary()->getStudyInformation(OWN_STUDY);
        send(ViewNotification::OPEN_REPORT_VIEW, own);
        look("a report");
        if (isPhone())
            tap("More");
        tap("Prior Reports");
        look("the picker of prior reports");
        send(ViewNotification::VIEW_STUDY, own);
        look("the viewer");
        tap("Comparisons");
        look("the comparisons");
        isPhone() ? Navigation::push<CFindFormViewMini>() : Navigation::push<QRViewMaxi>();
        look("the archive search");
        send(ViewNotification::OPEN_SHARE_STUDY, {own});
        look("sharing");
        send(ViewNotification::OPEN_MY_PATIENTS,
             {{&navigator()}, "Last 7 days", ContentType::MY_PATIENTS_AND_GROUP});
        look("my patients");
        send(ViewNotification::POP_TO_MENU);
    }

    // A study that the colleague may open, so the report, the viewer and the sharing have
    // something to show that is no secret.
    static constexpr Word OWN_STUDY{"1007"};

private:
    QStringList _secrets;
    // Pictures carry no text to search, so they are recognised by the ids of their studies.
    QStringList _secretStudies;
};
ON_PHONE_AND_TABLET(SignOutMidway);

TEST_P(SignOutMidway, LeavesTheNextUserNothingOfTheFirstUsersPatients)
{
    startEverything();
    signOut();
    EXPECT_EQ(connector().status(), NetworkStatus::DISCONNECTED);
    // Counted right after the sign-out; a timer or a retry of the first session would raise the
    // number during the minutes that follow.
    const int requests = server.count();
    letTheLateAnswersArrive();
    EXPECT_EQ(server.count(), requests) << "signing out is local, and what ran has ended";
    look("the sign-in screen");
    EXPECT_EQ(waitFor<TextInput>("passwordText")->text(), "");
    signInAsTheColleagueWhileTheServerFails();
    visitEverything();
}

TEST_P(SignOutMidway, KeepsNoPatientPasswordOrSessionOnDiskOrInTheOutput)
{
    // Must exist before the start, so that what the launch prints is checked too.
    CapturedOutput output;
    // A marker that the end of the test looks for: without it, an output free of secrets could
    // simply mean that nothing was caught.
    qInfo("Qt's messages are caught too.");
    Journey::start(GetParam());
    for (Fault failure :
         {Fault::status(500), Fault::cutAfter(20), Fault::redirect("ftp://standin.example/login"),
          Fault::answer("<r><auth_error>Locked</auth_error></r>")}) {
        server.next("login/", std::move(failure));
        if (findShown("Try Again"))
            tap("Try Again");
        type("loginText", "demo");
        type("passwordText", PASSWORD);
        tap("loginBut");
        waitUntil([] { return app().getUserDataProxy()->getStatus() == LoginStatus::ERROR; });
        // The login path holds the digest, so a message that quoted the address would disclose it.
        EXPECT_EQ(disclosed(everyText().join('\n').toUtf8()), QStringList()) << "on a failure";
    }
    startEverything();
    signOut();
    // Here the first user's late answers arrive only once the colleague has signed in.
    signInAsTheColleagueWhileTheServerFails();
    visitEverything();
    // Comes before the reading, so that what the application writes while closing is in the output
    // and the files.
    quit();
    const QByteArray written = output.take();
    ASSERT_TRUE(written.contains("Qt's messages are caught too."));
    // The password and its digest are in the list from the beginning; a third entry has to be the
    // value of a cookie.
    ASSERT_GT(credentials().size(), 2) << "the server has handed out sessions";
    EXPECT_EQ(disclosed(written), QStringList()) << written.toStdString();
    const QByteArray stored = contentsOf(storage.path());
    EXPECT_TRUE(stored.contains("okafor")) << "the last sign-in name is kept";
    EXPECT_EQ(disclosed(stored), QStringList()) << stored.toStdString();
}

// Adds nothing; its own name lets the test below run on tablets alone.
class SignOutBehindTheViewer : public SignOutMidway {};
ON_TABLET(SignOutBehindTheViewer);

TEST_P(SignOutBehindTheViewer, TakesTheTabletBackToTheSignInScreenAndLeavesNothing)
{
    startEverything();
    send(ViewNotification::VIEW_STUDY, libraryStudy(Exam::CT));
    waitForView("ViewerViewMaxi");
    // Sent with the viewer in front, whereas signOut would first go back to the menu.
    send(LoginNotification::LOGOUT_COMMAND);
    waitFor("loginText");
    EXPECT_EQ(navigator().length(), 1);
    letTheLateAnswersArrive();
    look("the sign-in screen");
    signInAsTheColleagueWhileTheServerFails();
    visitEverything();
}

} // namespace
