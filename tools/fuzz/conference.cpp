// A call that a conference's media server passes on from a peer: an RTMP command, read as the
// participants' messages are. Numbers must also survive the texts into which they are written.

#include "platform/base/Convert.h"
#include "platform/media/RtmpMessage.h"
#include "records/conference/SyncMessage.h"
#include "records/conference/VideoRotation.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/SyncValues.h"

#include <cmath>
#include <cstdlib>

namespace {

// Decodes the input as one command and sends its first argument through the readers for records,
// points, windows, rulers and numbers. Most results are dropped, as the readers merely have to
// survive; numbers and points must also come back equal after being written as text. A difference
// aborts, which the fuzzer reports as a crash.
void checkNumberText(double number)
{
    const double back = textToNumber(numberToText(number));
    // NaN differs from itself, so it is enough that it comes back as NaN.
    if (std::isnan(number) ? !std::isnan(back) : back != number)
        std::abort();
}

// Text that is no point is passed over. For a point, the two coordinates are checked singly before
// the pair, so a fault in number text shows up there first.
void checkPoint(const QString& text)
{
    if (const auto point = SyncValues::toPoint(text)) {
        checkNumberText(point->x());
        checkNumberText(point->y());
        if (SyncValues::toPoint(SyncValues::fromPoint(*point)) != point)
            std::abort();
    }
}

void readRecords(const AmfValue& value)
{
    (void)UserDataService::getUserNameFromObject(value);
    (void)UserDataService::getUserTypeFromObject(value);
    (void)StudyService::getStudyIdFromObject(value);
    (void)StudyService::getStudyTitleFromObject(value);
    (void)SeriesService::getSeriesIdFromObject(value);
    (void)ImageService::getParentSeriesIdFromObject(value);
    (void)ImageService::getParentStudyIdFromObject(value);
}

void readText(const QString& text)
{
    checkPoint(text);
    (void)SyncValues::toFlip(text);
    (void)SyncValues::isDefaultWindow(text);
    if (const auto window = SyncValues::toWindow(text))
        (void)SyncValues::fromWindow(*window, false);
    // The text for no ruler is recognised first, and just the remaining texts are read as rulers.
    if (!SyncValues::isNoRuler(text)) {
        if (const auto ruler = SyncValues::toRuler(text))
            (void)SyncValues::fromRuler(ruler);
    }
    (void)videoRotationFor(text);
    // The text need not come back as it was, but the number read from it must.
    checkNumberText(textToNumber(text));
    (void)roundHalfUp(textToNumber(text));
}

void readMessage(const SyncMessage& message)
{
    for (const auto& [key, value] : message.values) {
        if (value.type() == AmfValue::Type::Object)
            readRecords(value);
        if (value.type() == AmfValue::Type::String)
            readText(value.toString());
        // Done for values of every type, so conversions from objects and strings are exercised as
        // well as plain numbers.
        checkNumberText(value.toNumber());
    }
    (void)SyncMessage().merge(message).toRecord();
}

} // namespace

// The whole input becomes the payload of a command message; input that does not decode ends the
// run without an error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto command = RtmpCommand::from({RtmpMessage::Command, 0, 0, payload});
    if (!command)
        return 0;
    const AmfValue first = command->argument(0);
    // This name alone leads to a synchronisation record. For other commands the first argument is
    // tried both as a list of numbers and as a single number, whatever its type.
    if (command->name == "newMessagePosted") {
        readMessage(SyncMessage::fromRecord(first));
    } else {
        for (const AmfValue& id : first.items())
            checkNumberText(id.toNumber());
        checkNumberText(first.toNumber());
    }
    return 0;
}
