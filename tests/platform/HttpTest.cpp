#include "platform/base/Clock.h"
#include "platform/base/Convert.h"
#include "platform/device/Runtime.h"
#include "platform/net/AmfPacket.h"
#include "platform/net/RemoteObject.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/net/SimpleDataLoader.h"
#include "services/net/SimpleGraphicLoader.h"
#include "standin/Server.h"
#include "support/Values.h"
#include "support/Wait.h"

#include <QProcess>
#include <gmock/gmock.h>

using standin::Fault;
using testing::ElementsAre;

namespace {

const QString SERVER = QString("https://") + standin::Server::HOST;
const QString SIGN_IN = SERVER + "/apps/endpoints/login/demo/" + md5Hex("demo");

// The order of the members matters: the runtime is built from the server's arguments, and the
// loader comes after server, clock and runtime, so it is destroyed before them.
class Network : public testing::Test {
protected:
    // Each handler writes its own prefix into heard, so a test sees which one was called, how
    // often and in what order.
    Network()
    {
        loader.onCompleteHandler = [this](const auto& info) {
            heard << "answer " + info.parentLoader->data();
        };
        loader.onErrorHandler = [this](const auto& info) { heard << "error " + info.info; };
        loader.onSecurityErrorHandler = [this](const auto& info) {
            heard << "security " + info.info;
        };
    }

    // Returns what the handlers said about one load. A second callback would show up as a text
    // joined by " and ", so comparing with a single message also proves that there was just one.
    QString fetch(const QString& address)
    {
        heard.clear();
        loader.load(address);
        EXPECT_TRUE(eventually([&] { return !loader.isLoading(); }));
        // Gives a late or repeated callback the chance to be heard before the result is read.
        settle();
        return heard.join(" and ");
    }

    // Makes one remote call and returns its result, or the text "fault ..." if it fails. If
    // nothing comes in time, the expectation fails and an empty value is returned.
    AmfValue process(const AmfArray& arguments)
    {
        std::optional<AmfValue> outcome;
        auto remote = std::make_unique<RemoteObject>(RemoteObject::Service{
            "lutprocessor", "a.Source", "my-amf", SERVER + ":8400/blazeds/messagebroker/amf"});
        const auto finish = [&](const AmfValue& value) {
            // The remote object is destroyed inside its own callback and value is read only
            // afterwards, so these calls also check that the value outlives its object.
            remote.reset();
            outcome = value;
        };
        remote->call("processImage", arguments, finish,
                     [&](const QString& text) { finish("fault " + text); });
        EXPECT_TRUE(eventually([&] { return outcome.has_value(); }));
        return outcome.value_or(AmfValue());
    }

    standin::Server server;
    ManualClock clock;
    Runtime runtime{LaunchOptions::parse(server.clientArguments())};
    SimpleDataLoader loader;
    QStringList heard;
};

TEST_F(Network, APathGoesOutAsGivenButCannotSplitTheRequest)
{
    server.always("", Fault::answer("ok"));
    // In the first case dots, doubled slashes and existing escapes stay as they are. In the second
    // the line break becomes %0D%0A. Sent raw, it would end the request line and make "X: y" a
    // header. The é goes out as the two escaped bytes of its UTF-8 form.
    const std::pair<QString, QString> cases[] = {
        {"/a//b/../%E9/%u0416/%2f+", "/a//b/../%E9/%u0416/%2f+"},
        {"/a b\r\nX: y/é", "/a%20b%0D%0AX:%20y/%C3%A9"},
    };
    for (const auto& [given, sent] : cases) {
        EXPECT_EQ(fetch(SERVER + given), "answer ok");
        EXPECT_EQ(server.last().path, sent);
    }
}

TEST_F(Network, VariablesArriveUnchangedAndLastForOneRequest)
{
    server.always("", Fault::answer("Ж"));
    for (const QString method : {"GET", "POST"}) {
        loader.urlRequestMethod = method;
        loader.registerVariable("name", "old");
        // Registering a name again replaces its value, so "old" must not arrive. The new value
        // holds characters that mean something in a query, and "%41", which must not turn into
        // "A".
        loader.registerVariable("name", "a+b &c=Ж%41");
        loader.registerVariable("empty", "");
        // A number of this size must arrive as plain digits, not with an exponent.
        loader.registerVariable("number", 1000000);
        loader.registerVariable("flag", true);
        // The address brings a variable of its own, which has to arrive together with the
        // registered ones.
        EXPECT_EQ(fetch(SERVER + "/x?os=ios"), "answer Ж");
        EXPECT_EQ(server.last().method, method);
        // GET carries the variables in the address and leaves the body empty, POST needs a body
        // for them.
        EXPECT_EQ(server.last().body.isEmpty(), method == "GET");
        EXPECT_EQ(server.last().variables, (QMap<QString, QString>{{"name", "a+b &c=Ж%41"},
                                                                   {"empty", ""},
                                                                   {"number", "1000000"},
                                                                   {"flag", "true"},
                                                                   {"os", "ios"}}));
        // The second load registers nothing, so whatever arrives here would be left over from the
        // first.
        fetch(SERVER + "/x");
        EXPECT_TRUE(server.last().variables.isEmpty());
    }
}

TEST_F(Network, TheSessionCookieGoesToItsOwnHostOnly)
{
    EXPECT_TRUE(fetch(SIGN_IN).contains("<user_id>11</user_id>"));
    // Cookies don't depend on the port, so the session also goes to 8400 on the same host. Remote
    // calls use that port and need it.
    fetch(SERVER + ":8400/x");
    EXPECT_TRUE(server.last().cookies.startsWith("session="));
    fetch("http://other.example/x");
    EXPECT_EQ(server.last().host, "other.example");
    EXPECT_EQ(server.last().cookies, "");
}

TEST_F(Network, EveryFailureEndsInOneCallbackWithoutTheAddress)
{
    const QString lost = "error The connection to the server was lost.";
    const QString forbidden = "security The address is of a kind that is not allowed.";
    // The expected texts are compared whole, so an address inside a message would fail the test.
    // Plain http can be loaded directly, as the cookie test does, but a redirect from https down
    // to it is refused like one to a file.
    const std::pair<Fault, QString> cases[] = {
        {Fault::reset(), lost},
        {Fault::cutAfter(10), lost},
        {Fault::status(500), "error The server answered with status 500."},
        {Fault::redirect("file:///etc/passwd"), forbidden},
        {Fault::redirect("http://standin.example/"), forbidden},
    };
    for (const auto& [fault, outcome] : cases) {
        // The fault is queued for the next login request, so each case starts with a fresh one.
        server.next("login", fault);
        EXPECT_EQ(fetch(SIGN_IN), outcome);
    }
    EXPECT_EQ(fetch("https://impostor.example/"),
              "security The server's certificate is not trusted.");
    EXPECT_EQ(fetch("file:///etc/passwd"), forbidden);
    // A text without any scheme is refused in the same way as a file address.
    EXPECT_EQ(fetch("No image"), forbidden);
    EXPECT_EQ(loader.data(), "");
}

TEST(NetworkTrust, AnUnknownAuthorityIsRefused)
{
    standin::Server server, stranger;
    LaunchOptions options = LaunchOptions::parse(server.clientArguments());
    // The client trusts the authority of the second server only, while its requests still go to
    // the first.
    options.caFile = stranger.caFile();
    const Runtime runtime(options);
    std::optional<HttpError> error;
    const auto request = Http::send({SIGN_IN}, {.onError = [&](const HttpError& e) { error = e; }});
    WAIT_FOR(error);
    EXPECT_EQ(present(error).kind, HttpError::Security);
    // The connection fails before a request is sent, so the server has counted none.
    EXPECT_EQ(server.count(), 0);
}

TEST_F(Network, AnOversizedAnswerIsAnError)
{
    QString text;
    // The element with the user id alone takes 21 characters, so the sign-in answer can't fit into
    // 20.
    const auto request = Http::send({.address = SIGN_IN, .maxSize = 20},
                                    {.onError = [&](const HttpError& e) { text = e.text; }});
    WAIT_FOR(text == "The server's answer is too large.");
}

// The loader's limit is 60000 milliseconds from the call of load. Reaching it ends the loading for
// the caller but not the request beneath it.
TEST_F(Network, TheLoadersTimeOutCountsFromTheStartAndLeavesTheRequestOpen)
{
    server.next("login", Fault::holdAfter(10));
    loader.load(SIGN_IN);
    clock.advance(59999);
    WAIT_FOR(server.count() == 1);
    // Loading anew just before the limit drops the held request, so none is active once the new
    // answer is in.
    fetch(SERVER + "/replaces/it");
    EXPECT_EQ(Http::activeRequests(), 0);

    // The redirect is a sign of life, which keeps the idle time-out away.
    server.next("first", Fault::redirect(SIGN_IN.toUtf8()));
    server.next("login", Fault::hold());
    heard.clear();
    loader.load(SERVER + "/first");
    clock.advance(59999);
    // The first login request was the one held above, so a count of 2 means that the redirect has
    // been followed.
    WAIT_FOR(server.count("login") == 2);
    EXPECT_TRUE(heard.isEmpty());
    // Completes the 60000 since load. Had the redirect restarted the loader's limit, it would
    // still be loading here.
    clock.advance(1);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(Http::activeRequests(), 1);
    // The held answer now arrives after the time-out. It must neither call a handler nor fill
    // data.
    server.release();
    WAIT_FOR(Http::activeRequests() == 0);
    EXPECT_THAT(heard, ElementsAre("error Error: Request Timeout"));
    EXPECT_EQ(loader.data(), "");
}

TEST_F(Network, ASilentServerGoesToTheTimeOutHandlerUnlessThereIsNoLimit)
{
    server.always("", Fault::hold());
    // With this handler set, the time-out is heard here and not as an "error" too.
    loader.onTimeOutHandler = [this](const auto& info) { heard << "late " + info.info; };
    loader.load(SIGN_IN);
    clock.advance(60000);
    // A negative limit becomes 0, which means no limit: the second load is still running after
    // 10,000,000 milliseconds.
    loader.setRequestTimeOut(-5);
    EXPECT_EQ(loader.requestTimeOut(), 0);
    loader.load(SIGN_IN);
    clock.advance(10'000'000);
    EXPECT_THAT(heard, ElementsAre("late Error: Request Timeout"));
    EXPECT_TRUE(loader.isLoading());
}

TEST_F(Network, LoadingOnABusyLoaderDropsItsRequestAndVariables)
{
    server.always("second", Fault::answer("2"));
    loader.load(SIGN_IN);
    // Registered while the first load is running, this variable is dropped along with it and
    // doesn't reach the second request.
    loader.registerVariable("lost", "yes");
    EXPECT_EQ(fetch(SERVER + "/second"), "answer 2");
    EXPECT_FALSE(server.last("second").has("lost"));
}

TEST_F(Network, AHandlerMayLoadAgainAndDestroyItsLoader)
{
    server.always("", Fault::answer("text"));
    auto own = std::make_unique<SimpleDataLoader>();
    own->setHandlers(
        [&](const QString& answer) {
            // The first answer starts another load, the second destroys the loader from within its
            // own handler. The next line still reads answer, so both the handler and its argument
            // have to survive until the call returns.
            heard.isEmpty() ? own->load(SERVER + "/again") : own.reset();
            heard << answer;
        },
        {});
    own->load(SERVER + "/first");
    WAIT_FOR(!own);
    EXPECT_THAT(heard, ElementsAre("text", "text"));
}

// Twelve streams stay open at once. The six with odd numbers drop themselves at their first data,
// the six others fall silent and time out.
TEST_F(Network, OpenStreamsDelayNothingAndEndInTheirOwnHandlerOrBySilence)
{
    server.always("basic", Fault::holdAfter(5));
    std::vector<Subscription> streams(12);
    int started = 0, silent = 0;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const auto onData = [&, i](const QByteArray&) {
            ++started;
            // Assigning an empty subscription ends the request while its own handler is running.
            // It then reports no time-out either.
            if (i % 2)
                streams[i] = {};
        };
        const auto onError = [&](const HttpError& e) { silent += e.kind == HttpError::TimeOut; };
        streams[i] =
            Http::send({.address = SERVER + "/apps/endpoints/login/basic/x", .idleTimeOut = 1000},
                       {.onData = onData, .onError = onError});
    }
    // The data arrives after these 900 milliseconds and restarts the idle time. That is why
    // another 999 pass without an error, although 1899 are more than the limit of 1000, and one
    // more ends the six.
    clock.advance(900);
    WAIT_FOR(started == 12);
    // An ordinary load gets its answer while streams are still open, so they don't use up the
    // connections.
    EXPECT_TRUE(fetch(SIGN_IN).startsWith("answer"));
    clock.advance(999);
    EXPECT_EQ(silent, 0);
    clock.advance(1);
    EXPECT_EQ(silent, 6);
    EXPECT_EQ(Http::activeRequests(), 0);
}

TEST_F(Network, APictureIsDecodedAndAnythingElseCompletesWithoutOne)
{
    SimpleGraphicLoader pictures;
    int completed = 0;
    double loaded = 0;
    pictures.onCompleteHandler = [&](const auto&) { ++completed; };
    pictures.onProgressHandler = [&](const auto& info) { loaded = info.loadedBytes; };
    const QByteArray jpeg = standin::Phantom::jpeg(standin::Phantom::render({}, {}));
    server.next("", Fault::answer(jpeg));
    pictures.load(SERVER + "/picture");
    WAIT_FOR(completed == 1);
    EXPECT_EQ(pictures.graphicData().size(), QSize(512, 512));
    // The last progress report has to name the full size in bytes.
    EXPECT_EQ(loaded, jpeg.size());

    // An answer that can't be decoded still completes, and the earlier picture must not remain.
    server.next("",
                Fault::answer("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"));
    pictures.load(SERVER + "/picture");
    WAIT_FOR(completed == 2);
    EXPECT_TRUE(pictures.graphicData().isNull());
}

TEST_F(Network, RemotingGivesResultsAndFaults)
{
    const AmfArray arguments{"1001-1-3", "dcm", 1300, -650.5};
    EXPECT_EQ(process(arguments).toString(), "fault Not signed in.");
    // Signing in through the loader is enough for the remote call, so both share the session
    // cookie.
    fetch(SIGN_IN);
    const AmfValue result = process(arguments);
    const standin::Slice slice = server.world()->image("1001-1-3")->slice;
    const QImage picture = QImage::fromData(result[0].toBytes());
    // Checks two places that have to be bright in this slice, so a wrong or shifted picture is
    // noticed.
    EXPECT_GT(qGray(picture.pixel(present(standin::Phantom::leftMarker(slice)).toPoint())), 240);
    EXPECT_GT(qGray(picture.pixel(standin::Phantom::rod(slice).center().toPoint())), 240);
    // The reply repeats the last two numbers in the opposite order to the arguments.
    EXPECT_EQ(AmfArray(result.items().begin() + 2, result.items().end()),
              (AmfArray{"1001-1-3", -650.5, 1300}));

    // A fixed reply put together by hand checks the reader without relying on a writer of the
    // program.
    const QByteArray shortForm = QByteArray::fromHex("000300000001000b") + "/1/onResult" +
                                 QByteArray::fromHex("0000ffffffff110a0707") + "DSK" +
                                 QByteArray::fromHex("a102"
                                                     "06056f6b"
                                                     "0400"
                                                     "0c03aa"
                                                     "02"
                                                     "0c03bb"
                                                     "00");
    server.next("amf", Fault::answer(shortForm));
    EXPECT_EQ(process(arguments).toString(), "ok");
    // An answer that breaks off counts as unreadable, not as a lost connection.
    server.next("amf", Fault::endAfter(100));
    EXPECT_EQ(process(arguments).toString(), "fault The server's answer could not be read.");
    server.next("amf", Fault::status(503));
    EXPECT_EQ(process(arguments).toString(), "fault The server answered with status 503.");
}

TEST_F(Network, AForeignDissectorReadsOurRemotingCall)
{
    // Only the request matters here, so the call is made without signing in and its result is
    // ignored.
    process({"1001-1-3", "dcm", 1300, -650.5});
    const QByteArray body = server.last().body;
    // The dissector finds AMF by way of HTTP, so the recorded body gets a minimal header with its
    // true length.
    const QByteArray wire =
        "POST / HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QProcess tshark;
    // text2pcap wraps the bytes in made-up TCP headers from port 40000 to 80, which lets tshark
    // take them for HTTP.
    tshark.start("sh", {"-c", "text2pcap -q -T 40000,80 - - | tshark -r - -O amf"});
    tshark.write("000000 " + wire.toHex(' ') + '\n');
    // Without the end of input text2pcap would go on waiting for more.
    tshark.closeWriteChannel();
    ASSERT_TRUE(tshark.waitForFinished(120000));
    const QString report = tshark.readAllStandardOutput();
    EXPECT_FALSE(report.contains("Malformed")) << report;
    for (const char* piece : {"flex.messaging.messages.RemotingMessage", "processImage", "1001-1-3",
                              "1300", "-650.5", "lutprocessor", "my-amf", "timeToLive"})
        EXPECT_TRUE(report.contains(piece)) << piece << " in " << report;
}

TEST(ErrorEnvelope, OnlyTheRootsChildrenCountAndAuthErrorWins)
{
    // An auth_error wins even when it comes second. An error without its attribute gives an empty
    // text, which differs from no error at all. The root itself and deeper elements don't count.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"<r><request_error message='b'/><auth_error error='a'/></r>", "a"},
        {"<r><request_error message='b'/></r>", "b"},
        {"<r><request_error/></r>", ""},
        {"<auth_error error='a'/>", std::nullopt},
        {"<r><x><auth_error error='a'/></x></r>", std::nullopt},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(NetServiceRespondVerifier::getErrors(xml(text)), error) << text;
}

} // namespace
