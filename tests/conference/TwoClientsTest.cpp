// Two real clients on one stand-in: this process presents, and a second one, on the other kind of
// device, follows. That one is this program again, which takes its steps from standard input.
#include "conference/ConferenceJourney.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/display/PlayingProxy.h"
#include "core/notifications/ToolNotification.h"
#include "objects/display/UserCursorManager.h"
#include "platform/base/Convert.h"
#include "records/conference/Stream.h"
#include "standin/SyntheticDevices.h"
#include "views/conference/ConferenceView.h"
#include "views/conference/UIVideoAdapter.h"
#include "views/conference/VideoDisplays.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>

#include <iostream>

namespace {

// Its presence tells a process that it is the peer. Its value carries the client's arguments,
// joined by line breaks.
constexpr char SERVER_VARIABLE[] = "VELTO_PEER_OF";
// Marks the lines that answer a step, since the peer's test output arrives through the same
// channel.
constexpr char ANSWER[] = "peer> ";

// SetUp() starts the peer, peer() sends it one step at a time and waits for the answer, and
// TearDown() ends it by closing its input. Both processes carry out steps through self(), so a
// step means the same on either side.
class TwoClients : public ConferenceJourney {
protected:
    void SetUp() override
    {
        // Has to come first, or the peer would start a peer of its own. It spends its whole life
        // in this call and then skips the test body, which is meant for the presenter.
        if (qEnvironmentVariableIsSet(SERVER_VARIABLE)) {
            serveAsPeer();
            GTEST_SKIP();
        }
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SERVER_VARIABLE, clientArguments.join('\n'));
        _peer.setProcessEnvironment(environment);
        _peer.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program, limited to the current test. The full name includes the
        // parameter's suffix, so the peer gets the same parameter and can choose the other device
        // from it.
        _peer.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        arrive(GetParam());
        join(Session::TWO_STUDIES);
    }

    void TearDown() override
    {
        // True in the peer itself, which never starts this process and has nothing to wind up.
        if (_peer.state() == QProcess::NotRunning)
            return;
        // The end of input is the peer's signal to stop: its reading of the next line fails and
        // serveAsPeer() returns.
        _peer.closeWriteChannel();
        WAIT_FOR(_peer.state() == QProcess::NotRunning);
        EXPECT_EQ(_peer.exitCode(), 0) << _peer.readAll().toStdString();
    }

    /// Has the other client take a step.
    QString peer(const QString& step, const QString& argument = {})
    {
        // One step is one line, so an argument may contain spaces but no line break. "say Yes" is
        // split again at the first space.
        _peer.write((step + ' ' + argument).toUtf8() + '\n');
        for (;;) {
            // Waits for a complete line, so that an answer is never read in halves.
            waitUntil([&] { return _peer.canReadLine(); }, "the peer's answer to " + step);
            const QString line = _peer.readLine().chopped(1);
            // Cuts off the mark, which is 6 characters long without its closing null. Other lines
            // are passed on to this process's output, and the loop goes on waiting.
            if (line.startsWith(ANSWER))
                return line.mid(sizeof ANSWER - 1);
            std::cout << line << '\n';
        }
    }

    /// The steps that either client can take.
    QString self(const QString& step, const QString& argument = {})
    {
        // A name that is not an action falls through to report(), so questions and actions use the
        // same channel. Actions answer with an empty text, which still tells the caller that they
        // are done.
        if (step == "join")
            join(Session::TWO_STUDIES);
        else if (step == "connect")
            send(MediaNotification::CONNECT_TO_GROUP, group(Session::TWO_STUDIES));
        else if (step == "view")
            send(ViewNotification::OPEN_VIEWER), waitFor<ImagePanel>();
        else if (step == "say")
            type("Message", argument), pressKey(Qt::Key_Return);
        else if (step == "point")
            tap("Cursor"), drag(&display(), middle(), middle() + QPoint(30, -20)), advance(TICK);
        else if (step == "switch")
            switchOwn(argument);
        else if (step == "picture")
            checkPictures(argument);
        else
            return report(step);
        return {};
    }

    QString report(const QString& subject)
    {
        if (subject == "image")
            return imageState();
        if (subject == "playing")
            return app().getPlayingProxy()->isPlaying() ? "yes" : "no";
        if (subject == "frame")
            return remoteFrame();
        if (subject == "hears")
            return standin::strengthOf(devices->TONE, devices->heard) > 300 ? "yes" : "no";
        QStringList parts;
        if (subject == "chat") {
            for (const auto& message : *app().retrieveProxy<NewTextChatProxy>()->messages())
                parts << message->user + ": " + message->text;
        }
        // Runs over an empty list unless pointers were asked for, so the chat's parts pass through
        // untouched and an unknown subject gives an empty text.
        for (Cursor* cursor : subject == "pointers" ? findAll<Cursor>() : std::vector<Cursor*>()) {
            // Measured from the middle, because the two displays differ in size; a pointer at the
            // same spot of the image then reads "30,-20" on both.
            const QPoint at = cursor->pos() - middle();
            parts << QString("%1 %2,%3").arg(shownTexts(cursor).join("")).arg(at.x()).arg(at.y());
        }
        return parts.join("; ");
    }

    void expectPeerInStep()
    {
        // Lets out the values that wait for a tick; without it the peer could be compared with a
        // state it has not been sent.
        advance(TICK);
        QString seen;
        // Asks repeatedly, as the peer needs time to load and draw. The last answer is kept for
        // the failure message.
        EXPECT_TRUE(eventually([&] { return (seen = peer("image")) == imageState(); }))
            << "the viewer shows " << seen << "\nthe presenter " << imageState();
    }

private:
    void serveAsPeer()
    {
        clientArguments = qEnvironmentVariable(SERVER_VARIABLE).split('\n');
        // Takes the kind of device that the presenter does not have, under a name of its own.
        arrive(GetParam().screen == PHONE.screen ? TABLET : PHONE, "okafor");
        QSocketNotifier input(0, QSocketNotifier::Read);
        // Disabling the notifier serves as the flag that a line is ready, and also keeps it from
        // firing again before that line is read. The outer loop enables it for the next one.
        QObject::connect(&input, &QSocketNotifier::activated, [&] { input.setEnabled(false); });
        for (std::string line;; input.setEnabled(true)) {
            // Handles events while waiting, so the peer keeps receiving and drawing between steps.
            while (input.isEnabled())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Reads one line per wake-up. This works because peer() awaits an answer before it
            // writes again; a second line already buffered in std::cin would not wake the
            // notifier.
            if (!std::getline(std::cin, line))
                return;
            const QString order = QString::fromStdString(line);
            const QString answer = self(order.section(' ', 0, 0), order.section(' ', 1));
            // std::endl also flushes. Otherwise the answer could stay in the buffer of the pipe
            // while the presenter waits for it.
            std::cout << ANSWER << answer << std::endl;
        }
    }

    static QPoint middle() { return {display().width() / 2, display().height() / 2}; }

    /// `medium` is "Microphone" or "Camera".
    void switchOwn(const QString& medium)
    {
        if (isPhone()) {
            tap("Media settings");
            tap(medium);
            // Closes the media settings with a tap near the lower left corner of the view, outside
            // the controls just used.
            tap(activeView(), {2, activeView()->height() - 2});
        } else if (medium == "Camera") {
            // The button's label names what a tap would do, so it has to be chosen from the
            // present state.
            tap(connector().videoEnabled() ? "Stop Video" : "Start Video");
        } else {
            tap(connector().audioEnabled() ? "Mute" : "Unmute");
        }
    }

    // Writes image, scale label, inversion, geometry and window level as one text, since the peer
    // can only answer in text. Equal texts mean that both clients show the image alike.
    static QString imageState()
    {
        const ImageTransform& shown = display().transform();
        QStringList parts{shownImageId(), labelText("distanceLabel", &display()),
                          tools().isOn(Tool::INVERT) ? "inverted" : ""};
        for (const double number :
             {shown.zoom, shown.pan.x(), shown.pan.y(), shown.rotation, 1.0 * shown.flip.xFlip,
              1.0 * shown.flip.yFlip, tools().windowWidth(), tools().windowCenter()})
            parts << numberToText(number);
        return parts.join('/');
    }

    /// A fingerprint of the picture in the participant's box.
    static QString remoteFrame()
    {
        // There may be no stream or no frame yet; both give an empty text, which the test for
        // movement does not count as a picture.
        const auto stream = waitFor<ConferenceView>()->userVideoDisplay->internalAdapter->stream();
        const QImage frame = stream ? stream->frame() : QImage();
        return frame.isNull() ? "" : QString::number(qHashBits(frame.bits(), frame.sizeInBytes()));
    }

    // Runs in the presenter alone; in the peer it stays unstarted.
    QProcess _peer;
};
ON_PHONE_AND_TABLET(TwoClients);

TEST_P(TwoClients, TheViewerShowsWhatThePresenterShows)
{
    // The peer joins and opens its viewer before any study is shown, so it has to follow from the
    // first choice onwards.
    peer("join");
    peer("view");
    viewStudy(Exam::MR);
    expectPeerInStep();
    viewSeries(Exam::CT, 3);
    splitScreen("imageSplit", "S1x1");
    tap("Next image");
    expectPeerInStep();

    tap("Zoom in");
    send(ToolNotification::SET_DELTA_XY_SHIFT, {12.5, -7});
    tools().setRotatePresets({RotateLevelPresets::ANGLE_90, RotateLevelPresets::FLIP_HOR});
    tools().setWindowLevelPreset("Lung");
    tap("Invert");
    expectPeerInStep();

    // Both within one tick.
    tap("Reset");
    tap("Measure");
    measureRod(server);
    tap("Zoom out");
    EXPECT_NEAR(measuredLength(), 100, 2);
    expectPeerInStep();
    peer("picture", "conference-following");

    tap("Cine");
    WAIT_FOR(peer("playing") == "yes");
    WAIT_FOR(!library().getSelectedSeries("0")->isCached);
    advance(300);
    tap("Cine");
    expectPeerInStep();
    EXPECT_EQ(peer("playing"), "no");
}

TEST_P(TwoClients, ALatecomerCatchesUp)
{
    viewSeries(Exam::CT, 1);
    splitScreen("imageSplit", "S1x1");
    for (int step = 0; step < 5; ++step)
        tap("Next image");
    tools().setWindowLevelPreset("Bone");
    tap("Measure");
    measureRod(server);
    advance(TICK);

    // The state arrives before there is a picture to measure on.
    server.next("study/images", standin::Fault::hold());
    server.forgetRequests();
    peer("view");
    peer("connect");
    WAIT_FOR(server.count("study/images") == 1);
    server.release();
    expectPeerInStep();

    // Measuring anew begins without the old line, for both.
    tap("Measure");
    tap("Measure");
    tap("Zoom in");
    expectPeerInStep();
}

TEST_P(TwoClients, SeeAndHearEachOther)
{
    peer("join");
    const auto isMoving = [](const std::function<QString()>& frame) {
        // Holds the empty text from the start, so a missing frame adds nothing. More than 3
        // entries therefore means at least three different pictures.
        QSet<QString> seen{""};
        return eventually([&] { return (seen << frame()).size() > 3; });
    };
    EXPECT_TRUE(isMoving([&] { return peer("frame"); }));
    EXPECT_TRUE(isMoving([&] { return self("frame"); }));
    // Each microphone hears the tone that its speaker plays, and would take it for an echo.
    self("switch", "Microphone");
    // With its own microphone off, this client still hears the peer, but the peer no longer hears
    // it. The next two switches swap the roles and check the opposite direction.
    WAIT_FOR(self("hears") == "yes" && peer("hears") == "no");
    peer("switch", "Microphone");
    self("switch", "Microphone");
    WAIT_FOR(self("hears") == "no" && peer("hears") == "yes");

    self("switch", "Camera");
    catchUp();
    const auto own = [&] { return media().participants().front(); };
    // A copy, so that the counters can be compared with later ones.
    const standin::Participant before = own();
    // Sound serves as the clock: after more than 15 further audio messages, an unchanged video
    // count shows that the camera is off and not merely slow.
    WAIT_FOR(own().audioMessages > before.audioMessages + 15);
    EXPECT_EQ(own().videoMessages, before.videoMessages);
    self("switch", "Camera");
    EXPECT_TRUE(isMoving([&] { return peer("frame"); }));
}

TEST_P(TwoClients, ChatAndPoint)
{
    peer("join");
    self("say", "Ready?");
    WAIT_FOR(peer("chat") == "demo: Ready?");
    peer("say", "Yes");
    waitForText("Yes");
    // The latest message comes first, and both clients must list the chat in the same order.
    EXPECT_EQ(self("chat"), "okafor: Yes; demo: Ready?");
    EXPECT_EQ(peer("chat"), self("chat"));

    viewSeries(Exam::CT, 0);
    splitScreen("imageSplit", "S1x1");
    peer("view");
    expectPeerInStep();
    self("point");
    WAIT_FOR(peer("pointers") == "demo 30,-20");
    peer("point");
    WAIT_FOR(self("pointers") == "okafor 30,-20");
    checkPictures("conference-pointing");
}

} // namespace
