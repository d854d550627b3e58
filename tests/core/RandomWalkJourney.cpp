// A restless user on a bad network. The walk expects nothing but to survive: the sanitizers, Qt's
// complaints, the application's own exceptions and a step that never ends are the checks. The seed
// fixes the dice and the edition, not the moment at which answers arrive.
//
//     WALK_SEED=7         other dice; the seed also chooses one of the six editions
//     WALK_STEPS=20000    a longer walk
//     WALK_EDITION=2      another edition, by its place in AppId::ALL
//     WALK_VISITED=1      prints how many steps it spent on each screen and under each pop-up
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/ViewNotification.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "records/conference/UserNetInfo.h"
#include "services/synchronization/SyncRecords.h"
#include "standin/MediaServer.h"
#include "support/Journey.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cxxabi.h>
#include <map>

using standin::Fault;

namespace {

int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

#ifdef __SANITIZE_ADDRESS__
constexpr qint64 LONGEST_STEP_MS = 45'000;
#else
constexpr qint64 LONGEST_STEP_MS = 15'000;
#endif

/// Answers that read well but say what no server should: twins, blanks, counts beyond reason.
const QByteArray NEAR_MISSES[] = {
    R"(<result><studies_list><study><node_id>1001</node_id><status>in_progress</status>)"
    R"(<series_list><series id="" images_number="99999999999" ww="x" wc="1e999"/>)"
    R"(<series id="1001-1" images_number="-3"/><series id="1001-1"/></series_list></study>)"
    R"(<study><node_id>1001</node_id></study><study/></studies_list></result>)",
    R"({"status":{"status":"success"},"results":[{"Patient":null,"AccessionNumber":"A24001",)"
    R"("DateOfService":"2020-13-45 99:99 XM","Reviewed":"yes"},{},5,[],)"
    R"({"AccessionNumber":"A24001","DateOfBirth":"02/30/1990","ConnectId":[1]}]})",
};

/// Where the walk spent its steps, and the longest stays, which show a place with no way out.
class Visits {
public:
    void note(const QString& screen)
    {
        QString place = screen;
        ++_steps[screen];
        for (PopUp* popUp : Stage::current()->openPopUps()) {
            ++_steps["  " + className(*popUp)];
            place += " under " + className(*popUp);
        }
        _stay = place == _place ? _stay + 1 : 1;
        _place = place;
        _longestStay[place] = std::max(_longestStay[place], _stay);
    }

    void print() const
    {
        for (const auto& [place, steps] : _steps)
            std::cout << steps << '\t' << place.toStdString() << '\n';
        for (const auto& [place, steps] : _longestStay) {
            if (steps >= 200)
                std::cout << steps << "\tsteps in a row on " << place.toStdString() << '\n';
        }
    }

private:
    static QString className(const QObject& object)
    {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
        QString readable = status == 0 ? name : typeid(object).name();
        std::free(name);
        return readable;
    }

    std::map<QString, int> _steps;
    std::map<QString, int> _longestStay;
    QString _place;
    int _stay = 0;
};

class RandomWalk : public DeviceJourney {
protected:
    void step()
    {
        if (_outageSteps > 0 && --_outageSteps == 0) {
            server.setDown(false);
            server.media().setRefusing(false);
        }
        if (findShown("loginText") && below(3))
            return attemptSignIn();
        // The device ends the application in the middle of whatever it does, and starts it again.
        if (!below(1500))
            return start();

        const int dice = below(200);
        if (dice < 60)
            tapOneOf(withinReach<Button>());
        else if (dice < 88)
            tapOneOf(withinReach<QWidget>());
        else if (dice < 90)
            tapInAHurry();
        else if (dice < 102)
            goBack();
        else if (dice < 116)
            dragSomewhere();
        else if (dice < 120)
            holdSomething();
        else if (dice < 124)
            pinchSomething();
        else if (dice < 132)
            typeSomething();
        else if (dice < 134)
            turnDevice();
        else if (dice < 140)
            spoilAnAnswer();
        else if (dice < 146)
            server.release();
        else if (dice < 150)
            stirTheRoom();
        else if (dice < 151)
            toTheMenu();
        else if (dice < 154)
            openSomeImages();
        else if (dice < 170)
            advance(pick<int>({20, 300, 1000, 6000, 65'000}));
        else
            QTest::qWait(15);
    }

    /// In the edition and on the screen of the seed's choice.
    void start()
    {
        Journey::start(GetParam().screen == PHONE.screen ? phone : GetParam(), edition);
    }

    const quint32 seed = setting("WALK_SEED", 1);
    const QString edition = AppId::ALL[quint32(setting("WALK_EDITION", (seed - 1) % 6)) % 6];
    /// Each edition on each of these in turn.
    const Device phone = std::array{PHONE, Device{"Phone", {390, 844}},
                                    Device{"Phone", {1170, 2532}, 480}}[(seed - 1) / 6 % 3];
    QRandomGenerator random{seed};

private:
    /// Steps until the servers answer again.
    int _outageSteps = 0;
    std::map<QString, int> _taps;

    int below(int limit) { return random.bounded(limit); }

    template <class T>
    T pick(const std::vector<T>& choices)
    {
        return choices[below(int(choices.size()))];
    }

    QPoint anywhere()
    {
        return {below(Stage::current()->width()), below(Stage::current()->height())};
    }

    /// In the part of it that shows.
    QPoint anywhereIn(const QWidget* widget)
    {
        const QRect shown = widget->visibleRegion().boundingRect();
        if (shown.isEmpty())
            return widget->rect().center();
        return shown.topLeft() + QPoint(below(shown.width()), below(shown.height()));
    }

    /// Those whose middle a finger can touch.
    template <class T>
    static std::vector<T*> withinReach()
    {
        std::vector<T*> found = findAll<T>();
        std::erase_if(found, [](T* widget) {
            Stage& stage = *Stage::current();
            const QWidget* hit = stage.childAt(widget->mapTo(&stage, widget->rect().center()));
            return !widget->isEnabled() || !hit || !widget->isAncestorOf(hit);
        });
        return found;
    }

    template <class T>
    T* oneOf(const std::vector<T*>& widgets)
    {
        return widgets.empty() ? nullptr : pick(widgets);
    }

    /// Half the time the control of this screen that has been tapped least, so that the walk
    /// goes on to what lies behind the many.
    template <class T>
    T* freshOneOf(const std::vector<T*>& widgets)
    {
        if (widgets.empty() || below(2))
            return oneOf(widgets);
        const auto key = [this](const QWidget* widget) {
            return viewType() + '/' + widget->metaObject()->className() + '/' +
                   widget->objectName() + '/' + widget->accessibleName();
        };
        T* fresh = *std::ranges::min_element(
            widgets, {}, [&](const QWidget* widget) { return _taps[key(widget)]; });
        ++_taps[key(fresh)];
        return fresh;
    }

    /// In the middle, or anywhere on it; now and then a second tap follows at once.
    template <class T>
    void tapOneOf(const std::vector<T*>& widgets)
    {
        const QPointer<QWidget> widget = freshOneOf(widgets);
        if (!widget)
            return;
        const QPoint at = below(3) ? widget->rect().center() : anywhereIn(widget);
        tap(widget, at);
        if (widget && widget->isVisible() && !below(8))
            tap(widget, at);
    }

    /// The bar's way back, or whatever closes the pop-up on top.
    void goBack()
    {
        std::vector<QWidget*> ways = withinReach<QWidget>();
        std::erase_if(ways, [](const QWidget* widget) {
            return !QStringList{"Back", "Home", "Close", "Cancel", "Done", "OK"}.contains(
                widget->accessibleName());
        });
        if (QWidget* way = oneOf(ways))
            tap(way, way->rect().center());
        else
            pressKey(pick<Qt::Key>({Qt::Key_Escape, Qt::Key_Back}));
    }

    void toTheMenu()
    {
        if (findShown("loginText"))
            return;
        if (QWidget* home = findShown("Home"); home && below(2))
            tap(home, home->rect().center());
        else
            send(ViewNotification::POP_TO_MENU);
    }

    /// As the report screen and the series rows do, since a finger takes long to find them.
    void openSomeImages()
    {
        if (findShown("loginText") || !app().getUserDataProxy()->isLoggedIn())
            return;
        const StudyList studies = app().dicomLibrary()->getStudiesInformationList();
        if (studies.empty())
            return;
        const StudyPtr study = pick(studies);
        if (study->seriesLibrary.empty() || below(2))
            send(ViewNotification::VIEW_STUDY, study);
        else
            send(ViewNotification::VIEW_SERIES, pick(study->seriesLibrary));
    }

    void dragSomewhere()
    {
        const Input input = below(2) ? Input::Touch : Input::Mouse;
        if (QWidget* widget = oneOf(withinReach<QWidget>()); widget && below(2)) {
            drag(widget, anywhereIn(widget), anywhereIn(widget), 1 + below(6), input);
            return;
        }
        // With Ctrl held, a sideways mouse drag pinches.
        Finger(Stage::current(), anywhere(), input, below(4) ? Qt::NoModifier : Qt::ControlModifier)
            .moveTo(anywhere(), 1 + below(6))
            .lift();
    }

    /// Several controls, before the application has handled the first tap.
    void tapInAHurry()
    {
        std::vector<QPoint> points;
        for (int count = 2 + below(3); count > 0; --count) {
            if (const QWidget* widget = freshOneOf(withinReach<Button>()))
                points.push_back(widget->mapTo(Stage::current(), widget->rect().center()));
        }
        for (const QPoint point : points)
            QTest::mouseClick(Stage::current()->windowHandle(), Qt::LeftButton, {}, point);
        settle();
    }

    /// Sometimes the device turns, or the clock runs on, under the finger.
    void holdSomething()
    {
        QWidget* widget = oneOf(withinReach<QWidget>());
        if (!widget)
            return;
        Finger finger(widget, widget->rect().center(), below(2) ? Input::Touch : Input::Mouse);
        advance(pick<int>({450, 1200}));
        if (!below(3))
            finger.moveBy({below(40) - 20, below(40) - 20});
        if (!below(4))
            turnDevice();
        finger.lift();
    }

    void pinchSomething()
    {
        if (QWidget* widget = oneOf(withinReach<QWidget>()))
            pinch(widget, 20 + below(200), 20 + below(400), 1 + below(5));
    }

    void typeSomething()
    {
        tapOneOf(withinReach<TextInput>());
        if (Stage::current()->focusWidget()) {
            for (const QChar character :
                 pick<QString>({"Miller", "a", "102019", "<b>&%", " ", "a@b.c", "Ünïcødé",
                                QString(300, 'x'), "1/2/2020"}))
                QTest::sendKeyEvent(QTest::Click, Stage::current()->windowHandle(), Qt::Key_unknown,
                                    character, Qt::NoModifier);
        }
        if (below(2))
            pressKey(pick<Qt::Key>({Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab}));
    }

    void attemptSignIn()
    {
        findShown<TextInput>("loginText")
            ->setText(pick<QString>({"demo", "demo", "demo", "okafor", "basic", "marchetti"}));
        findShown<TextInput>("passwordText")->setText(below(10) ? "demo" : "wrong");
        if (QWidget* button = findShown("loginBut"))
            tap(button);
        QTest::qWait(30);
    }

    /// Makes one of the next answers late, short, broken, refused or garbled, and now and then
    /// the image stream, a re-rendering or a thumbnail in particular.
    void spoilAnAnswer()
    {
        const QString path = pick<QString>({{},
                                            {},
                                            {},
                                            "study/images/",
                                            "messagebroker/amf",
                                            "files/thumbnails/",
                                            "dicom-net/",
                                            "studies/",
                                            "plist/json"});
        const int offset = below(600);
        const Fault fault = pick<Fault>(
            {Fault::hold(), Fault::holdAfter(offset), Fault::cutAfter(offset),
             Fault::endAfter(offset), Fault::reset(), Fault::status(pick<int>({401, 404, 500})),
             Fault::answer("<r>\xff{"), Fault::answer("<r/>"), Fault::answer("{}"),
             Fault::answer(QByteArray(offset, '\x7f')), Fault::answer(NEAR_MISSES[below(2)]),
             Fault::redirect("ftp://standin.example/")});
        const int dice = below(40);
        if (dice < 38) {
            server.next(path, fault);
        } else if (dice < 39) {
            server.endSessions();
        } else {
            server.setDown(true);
            _outageSteps = 10 + below(100);
        }
    }

    /// Colleagues come, talk, present and leave the client's conference room, or the media
    /// server turns away whoever comes next.
    void stirTheRoom()
    {
        standin::MediaServer& media = server.media();
        if (!below(8)) {
            media.setRefusing(true);
            _outageSteps = 10 + below(100);
            return;
        }
        const QString& own = app().mediaConnector()->connectionId();
        std::vector<standin::Participant> others;
        QString room;
        for (standin::Participant& participant : media.participants()) {
            if (participant.id == own)
                room = participant.room;
            else
                others.push_back(std::move(participant));
        }
        if (room.isEmpty())
            return;
        const int dice = below(10);
        if (dice < 3 || others.empty())
            media.addColleague({room, pick<QString>({"okafor", "marchetti", "guest"}),
                                pick<QString>({UserType::STANDARD_USER, UserType::SUPER_USER}),
                                !below(3), !below(3)});
        else if (dice < 4)
            media.remove(pick(others).id);
        else if (dice < 5)
            media.remove(own);
        else
            media.post(
                pick(others).id,
                {pick<AmfMembers::value_type>({
                    {"zoom", 2},
                    {"rotation", 90},
                    {"wl", "300|40|Lung"},
                    {"xyShift", "1e300|-3"},
                    {"ruler", "10|10|50|10"},
                    {"activeTools", "Measure"},
                    {"study", StudyService::getStudyObject("1001", "CT")},
                    {"study", StudyService::getStudyObject("1099", {})},
                    {"image", ImageService::getImageObject("1001-1-3", "1001-1", "1001")},
                    {"letter", ChatService::getChatMessageObject("<i>Agreed</i>", "okafor", "")},
                    {"isPlaying", "true"},
                    {"deviceOrientation", "upsideDown"},
                    {"keyFolder", AmfValue::object({})},
                })});
    }
};
ON_PHONE_AND_TABLET(RandomWalk);

TEST_P(RandomWalk, BreaksNothing)
{
    start();
    signIn();
    Visits visits;
    QElapsedTimer watch;
    for (int left = setting("WALK_STEPS", 600); left > 0; --left) {
        const QString screen = viewType();
        SCOPED_TRACE(QString("%1 steps from the end, on %2 of %3 at %4x%5")
                         .arg(left)
                         .arg(screen, edition)
                         .arg(Stage::current()->width())
                         .arg(Stage::current()->height())
                         .toStdString());
        visits.note(screen);
        watch.start();
        ASSERT_NO_THROW(step());
        ASSERT_LT(watch.elapsed(), LONGEST_STEP_MS) << "A step hangs";
    }
    if (qEnvironmentVariableIsSet("WALK_VISITED")) {
        visits.print();
        std::map<QString, int> paths;
        for (const standin::Request& request : server.requests())
            ++paths["> " + QString(request.path).replace(QRegularExpression("[0-9-]{3,}.*"), "…")];
        for (const auto& [path, count] : paths)
            std::cout << count << '\t' << path.toStdString() << '\n';
        std::cout << server.media().calls().size() << "\tremote calls\n";
    }
}

} // namespace
