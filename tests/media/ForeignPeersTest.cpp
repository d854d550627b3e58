// The client against programs that we did not write: nginx relays, ffmpeg publishes and plays.
#include "MediaTest.h"

#include "standin/Certificate.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// The arg() calls fill the markers in rising order: the folder, the plain port, the secure port
// and the certificate. The secure port only removes the TLS and passes the stream to the plain
// one, so both lead to the same relay. Without a daemon or a master process, nginx is a single
// process that the test can kill.
const QString CONFIGURATION = R"(
    load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
    load_module /usr/lib/nginx/modules/ngx_stream_module.so;
    daemon off;
    master_process off;
    pid %1/nginx.pid;
    events {}
    rtmp {
        access_log off;
        server { listen 127.0.0.1:%2; chunk_size 700; ack_window 5000; application live { live on; } }
    }
    stream {
        server {
            listen 127.0.0.1:%3 ssl;
            ssl_certificate %4;
            ssl_certificate_key %1/key.pem;
            proxy_pass 127.0.0.1:%2;
        }
    })";

/// Ends with the test, however that goes.
struct Program : QProcess {
    ~Program() override
    {
        // Waiting after the kill makes sure that the process is gone before the members it uses,
        // such as the folder, are destroyed.
        kill();
        waitForFinished();
    }
};

// Starts a relay for each test on two free local ports, with a certificate made for media.example,
// and waits until both ports answer. The tests then connect the client through connect() and put
// ffmpeg on the other side of the relay.
class ForeignPeers : public MediaTest {
protected:
    void SetUp() override
    {
        // The ports come first, as the configuration contains them, and both files must exist
        // before nginx starts.
        choosePorts();
        write("key.pem", certificate.keyPem());
        write("nginx.conf", CONFIGURATION.arg(folder.path())
                                .arg(port)
                                .arg(securePort)
                                .arg(certificate.pemFile())
                                .toUtf8());
        nginx.start("/usr/sbin/nginx",
                    {"-p", folder.path(), "-c", "nginx.conf", "-e", folder.filePath("error.log")});
        ASSERT_TRUE(eventually([&] { return listens(port) && listens(securePort); }))
            << nginx.readAllStandardError().constData();
    }

    void connect(MediaClient& client, const QString& scheme, const QString& caFile)
    {
        // The client asks for media.example on the usual ports, 1935 or 443, and these arguments
        // lead it to the relay instead. The name stays in the address, so it can be compared with
        // the certificate.
        start({"--ca-file", caFile, "--connect-to", QString(":1935:127.0.0.1:%1").arg(port),
               "--connect-to", QString(":443:127.0.0.1:%1").arg(securePort)});
        client.connection.connect(scheme + "://media.example/live");
        // Any status ends the wait, a refusal too, so a caller has to check which one came.
        WAIT_FOR(!client.statuses.empty());
    }

    /// "@" stands for the relay's address and "~" for the test's folder.
    void runFfmpeg(Program& ffmpeg, const QString& commandLine)
    {
        // The line is split at each space, so an argument cannot contain one. The folder is put in
        // after the split, and its path may.
        QStringList arguments = ("-nostdin -v error " + commandLine).split(' ');
        arguments.replaceInStrings("@", QString("rtmp://127.0.0.1:%1/live").arg(port));
        arguments.replaceInStrings("~", folder.path());
        // Only the error output goes to the test's own; the standard output stays readable for the
        // test that receives sound through it.
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start("ffmpeg", arguments);
    }

    void playsWhatFfmpegPublishes(const QString& scheme, const QString& videoOptions)
    {
        ASSERT_TRUE(standin::testPattern({352, 288}, 0).save(folder.filePath("pattern.png")));
        MediaClient client;
        connect(client, scheme, certificate.pemFile());
        // Playing starts before anyone publishes, so the client also has to wait for the stream to
        // appear.
        const auto stream = client.play("theirs");
        Program ffmpeg;
        // "-re" sends at the speed of real time, and "-g 5" at 15 pictures a second gives a key
        // frame every third of a second, so a player soon has one to start from.
        runFfmpeg(ffmpeg, "-re -loop 1 -r 15 -i ~/pattern.png -re -f lavfi -i sine=700:r=16000 "
                          "-pix_fmt yuv420p -g 5 -threads 1 -c:a libspeex " +
                              videoOptions + " -f flv @/theirs");
        WAIT_FOR(showsPattern(stream->frame()));
        WAIT_FOR(holdsTone(devices->heard, 700));
        EXPECT_EQ(stream->frameSize(), QSize(352, 288));
    }

    QTemporaryDir folder;
    standin::Certificate certificate{{"media.example"}};
    // Declared after the folder and the certificate and so destroyed before them: nginx ends while
    // its files still exist.
    Program nginx;
    quint16 port = 0;
    quint16 securePort = 0;

private:
    void choosePorts()
    {
        // Both servers listen at the same time, so the system has to give two different ports.
        // They close on return, which frees the ports for nginx.
        QTcpServer plain;
        QTcpServer secure;
        plain.listen(QHostAddress::LocalHost);
        secure.listen(QHostAddress::LocalHost);
        port = plain.serverPort();
        securePort = secure.serverPort();
    }

    static bool listens(quint16 port)
    {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected();
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST_F(ForeignPeers, FfmpegDecodesOurPictureAndTone)
{
    MediaClient client;
    connect(client, "rtmp", certificate.pemFile());
    const auto camera = conferenceCamera();
    const auto microphone = devices->openMicrophone();
    microphone->setEncodeQuality(3);
    microphone->cancelEcho(128);
    const auto stream = client.publish("ours");
    stream->attachCamera(camera);
    stream->attachMicrophone(microphone);

    Program ffmpeg;
    // One picture goes to a file and one second of raw 16-bit sound to the standard output. Both
    // outputs are limited, so ffmpeg ends by itself, and the wait below depends on that.
    runFfmpeg(ffmpeg, "-analyzeduration 1200000 -i @/ours -frames:v 1 ~/picture.png "
                      "-t 1 -f s16le -ar 16000 -");
    WAIT_FOR(ffmpeg.state() == QProcess::NotRunning);
    const QImage picture(folder.filePath("picture.png"));
    EXPECT_EQ(picture.size(), QSize(320, 240));
    EXPECT_TRUE(showsPattern(picture));
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    EXPECT_TRUE(holdsTone({samples, samples + bytes.size() / 2}));
}

TEST_F(ForeignPeers, WePlaySorensonAndSpeexWithExtendedTimestamps)
{
    // The offset is in seconds: 20,000,000 ms is more than the 16,777,215 that fit in a header's
    // three bytes, so the times need the extended field. Each packet holds two Speex frames.
    playsWhatFfmpegPublishes("rtmp", "-c:v flv -frames_per_packet 2 -output_ts_offset 20000");
}

TEST_F(ForeignPeers, WePlayH264ThroughATlsProxy)
{
    playsWhatFfmpegPublishes("rtmps", "-c:v libx264 -preset ultrafast -tune zerolatency");
}

TEST_F(ForeignPeers, AnUntrustedCertificateIsRefused)
{
    // This certificate bears the same name, so the refusal can only come from the missing trust
    // and not from a wrong host.
    const standin::Certificate other({"media.example"});
    MediaClient client;
    connect(client, "rtmps", other.pemFile());
    EXPECT_THAT(client.statuses,
                ElementsAre(MediaStatus::SecureHandshakeFailed, MediaStatus::Failed));
}
