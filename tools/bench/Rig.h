// The whole application on a stand-in server, for the benchmarks that need both.
#pragma once

#include "core/Main.h"
#include "services/parsers/library/StudiesInformationParser.h"
#include "standin/LibraryEndpoints.h"
#include "standin/Server.h"

#include <QTemporaryDir>

#include <malloc.h>
#include <stdexcept>

// Joins a Main to a server inside the same process and prepares the answers that server gives. The
// text from listOf goes through parseStudies to become a StudyList, while serveImages sets the
// answer for image requests and so has to run before a study is opened. Memory is read from the
// allocator as the blocks in use on its heap plus those mapped separately, so large buffers count
// too.
inline double bytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

inline StudyList parseStudies(const QString& answer)
{
    const std::optional<Xml> root = Xml::parse(answer);
    if (!root)
        throw std::invalid_argument("The benchmark's answer is not well formed.");
    return StudiesInformationParser::parseCommonStudyList(*root);
}

// The order of the members matters: options() reads the server and the storage folder while _root
// is being built, so both are declared before it. They also outlive it, since members are
// destroyed in reverse order.
class Rig {
public:
    Rig() : _root(options()) {}

    /// The answer to a study-list request, with copies of one CT study.
    QString listOf(int count)
    {
        const auto world = server.world();
        std::deque<standin::Study> copies(std::size_t(count), *world->study("1001"));
        std::vector<standin::Study*> studies;
        for (standin::Study& study : copies) {
            // The size is read before the push, so the copies are numbered 1001, 1002 and so on,
            // and the first keeps the id of its source.
            study.nodeId = QString::number(1001 + studies.size());
            studies.push_back(&study);
        }
        const standin::Request request;
        return standin::studyList({request, *world, &world->accounts[0], {}}, studies).body;
    }

    /// Has every stream answered with this many slices, which are rendered beforehand.
    void serveImages(int count)
    {
        const standin::Series series = *server.world()->series("1001-1");
        standin::Image image = series.images[series.images.size() / 2];
        // One picture is encoded and shared by all records, which differ in their image id.
        const QByteArray picture =
            standin::Phantom::jpeg(standin::Phantom::render(image.slice, series.window));
        encodedBytes = double(picture.size()) * count;
        QByteArrayList records;
        for (int index = 0; index < count; ++index) {
            image.id = QString("1.2.840.113619.2.55.3.%1").arg(index);
            records << standin::imageRecord(series, image, "1.2.3", picture);
        }
        standin::Reply reply;
        // Gives one record a call, then nullopt. The position lives in the closure, so a copy made
        // before the first call starts at the first record.
        reply.stream = [records, next = 0]() mutable {
            return next < records.size() ? std::optional(records.at(next++)) : std::nullopt;
        };
        server.always("study/images", standin::Fault::answer(reply));
    }

    Main& root() { return _root; }

    standin::Server server;
    double encodedBytes = 0;

private:
    LaunchOptions options() const
    {
        LaunchOptions options = LaunchOptions::parse(server.clientArguments());
        options.storage = _storage.path();
        return options;
    }

    QTemporaryDir _storage;
    Main _root;
};
