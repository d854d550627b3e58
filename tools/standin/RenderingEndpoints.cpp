// The re-rendering service: an AMF message broker with the one operation processImage.
#include "Router.h"

#include "platform/net/AmfPacket.h"

namespace standin {
namespace {

// Wraps the members in an answer to the call. The outcome is appended to the response target the
// client chose, so "/1" becomes "/1/onResult", and correlationId repeats the request's messageId
// so that the client can match the two.
QByteArray packet(const AmfMessage& call, const QString& outcome, const QString& className,
                  AmfMembers members)
{
    members.emplace_back("correlationId", call.body[0]["messageId"]);
    return writeAmfPacket(
        {{call.response + outcome, "", AmfValue::object(std::move(members), className)}});
}

Reply processImage(Call& call)
{
    const auto messages = readAmfPacket(call.request.body);
    // Without exactly one readable message there is no response target, so this fails as plain
    // HTTP; later failures are AMF faults.
    if (!messages || messages->size() != 1 || call.request.contentType != AMF_CONTENT_TYPE)
        return Reply::failure(400);
    const AmfMessage message = messages->front();
    const auto fault = [&](const QString& text) {
        return Reply::bytes(packet(message, "/onStatus", "flex.messaging.messages.ErrorMessage",
                                   {{"faultCode", "Server.Processing"}, {"faultString", text}}),
                            AMF_CONTENT_TYPE);
    };
    const AmfValue& remoting = message.body[0];
    const AmfValue arguments = remoting["body"];
    if (!call.account)
        return fault("Not signed in.");
    // The count is checked here because 0, 2 and 3 are indexed below.
    if (remoting["destination"].toString() != "lutprocessor" ||
        remoting["operation"].toString() != "processImage" || arguments.items().size() != 4)
        return fault("No such operation.");
    const Image* image = call.world.image(arguments[0].toString());
    if (!image || !call.world.studyOfSeries(image->id)->rightsFor(*call.account).contains("images"))
        return fault("No such image.");

    Reply reply = Reply::bytes({}, AMF_CONTENT_TYPE);
    // Holds its own copies of the image and the message, since it may run after processImage has
    // returned. The first call renders, the second returns nullopt to end the stream.
    reply.stream = [=, image = *image, done = false]() mutable -> std::optional<QByteArray> {
        if (std::exchange(done, true))
            return std::nullopt;
        // The request gives width before center, the result below center before width.
        const Window window{arguments[2].toNumber(), arguments[3].toNumber()};
        const AmfArray result{Phantom::jpeg(Phantom::render(image.slice, window)), "image/jpeg",
                              image.id, window.center, window.width};
        return packet(message, "/onResult", "flex.messaging.messages.AcknowledgeMessage",
                      {{"body", result}});
    };
    return reply;
}

} // namespace

void addRenderingEndpoints(Router& router)
{
    // The route is open, so processImage tests the account itself and can answer with a fault.
    router.post("/blazeds/messagebroker/amf", processImage).open();
}

} // namespace standin
