/*
 * Applies a received message to the local application. The sender's user data goes first, then
 * what the presenter shows, then chat, and last the sender's own cursor and orientation. The
 * presenter's values pass a type check in follow, are parsed by the process methods and end as the
 * library and tool commands that change the panel. Selections arrive as ids and are looked up in
 * the library by the FindAndSelect commands, which start a load where data is lacking. Nothing is
 * kept for later: once a load completes, the sync commands ask the presenter for its state again,
 * and that message passes through here anew.
 */
#include "core/controller/conference/NewMessagePostedCommand.h"

#include "core/controller/display/ToolCommands.h"
#include "core/controller/library/LoadingCommands.h"
#include "core/controller/library/SelectionCommands.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/AlertNotification.h"
#include "platform/base/Convert.h"
#include "records/conference/SyncMessage.h"
#include "records/conference/VideoRotation.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/SyncValues.h"

using Type = AmfValue::Type;

namespace {

const DICOMLibrary& library()
{
    return *app().dicomLibrary();
}

// A stopped series counts as incomplete only while images are lacking: 40 loaded of 120 asks for
// loading, 120 of 120 does not. Series that are loading or complete are left alone, so repeated
// messages do not restart a load.
bool needsLoading(const SeriesInfo& series)
{
    const QString& status = series.status;
    return status == Status::NOT_LOADED || status == Status::ERROR ||
           (status == Status::STOPPED && series.loadedImagesInfoList->size() < series.imagesNum);
}

} // namespace

void NewMessagePostedCommand::execute(const SyncMessage& message)
{
    MediaConnectorProxy* connector = app().mediaConnector();
    const AmfValue senderId = message[Property::USER_ID];
    const UserNetPtr sender = connector->findUserInfoById(senderId.toString());
    // First, because a presenter's first message also says that it is the presenter.
    if (message.values.contains(Property::USER_DATA))
        connector->updateRemoteUserData(message[Property::USER_DATA], senderId.toString());

    // Selections name no sender.
    const bool leads = sender ? sender->userType.get() == UserType::SUPER_USER
                              : !message.values.contains(Property::USER_ID);
    // A message that names a user id for which no user was found does not lead, while one without
    // any id does. Users who are not viewers apply none of the shared view, so a presenter's own
    // panel is not moved by messages.
    if (leads && connector->isViewer())
        follow(message);

    // Called for each message, with or without a letter, so incomingMessage has to cope with an
    // absent value.
    app().retrieveProxy<NewTextChatProxy>()->incomingMessage(message[Property::LETTER]);
    if (sender) {
        processCursorPositionData(message[Property::CURSOR_POSITION], *sender);
        processCursorEnabledData(message[Property::CURSOR_ENABLED], *sender);
        processCursorAllowedData(message[Property::CURSOR_ALLOWED], *sender);
        processScreenOrientationData(message[Property::SCREEN_ORIENTATION], *sender);
    }
}

// A new selection resets the tools, so it comes first; the ruler's points go with the new zoom.
void NewMessagePostedCommand::follow(const SyncMessage& message)
{
    // The three helpers are the gate for wrong types: a missing key or a value of another type
    // never reaches its process method, and the remaining keys are still applied.
    const auto record = [&](Word key, void (*process)(const AmfValue&)) {
        if (message[key].type() == Type::Object)
            process(message[key]);
    };
    const auto text = [&](Word key, void (*process)(const QString&)) {
        if (message[key].type() == Type::String)
            process(message[key].toString());
    };
    // NaN and infinity stop here, so the zoom and rotation methods can count on a finite number.
    const auto number = [&](Word key, void (*process)(double)) {
        if (std::isfinite(message[key].toNumber()))
            process(message[key].toNumber());
    };
    record(Property::STUDY, processStudyData);
    record(Property::SERIES, processSeriesData);
    record(Property::IMAGE, processImageData);
    text(Property::ACTIVE_TOOLS, processActiveToolsData);
    text(Property::XY_SHIFT, processXYShiftData);
    number(Property::ZOOM, processZoomData);
    text(Property::WL, processWLData);
    number(Property::ROTATION, processRotationData);
    text(Property::FLIP, processFlipValue);
    text(Property::RULER, processRulerData);
    followPlay(message);
}

void NewMessagePostedCommand::followPlay(const SyncMessage& message)
{
    // The speed may come as text or as a number; PlayingSpeedChangedSyncSupportCommand posts it as
    // text.
    const AmfValue speed = message[Property::PLAY_SPEED];
    const double factor =
        speed.type() == Type::String ? textToNumber(speed.toString()) : speed.toNumber();
    // The rounded value decides, but the unrounded one is passed on: 0.4 rounds to 0 and is
    // dropped, 0.5 rounds to 1 and goes through as 0.5. The speed is set before play starts, so
    // play begins at the new pace.
    if (std::isfinite(factor) && roundHalfUp(factor) >= 1)
        run<ChangePlaySpeedCommand>(factor);

    // Play starts on the text "true"; any other value under this key stops it, and a message
    // without the key leaves play as it is.
    if (message[Property::IS_PLAYING].toString() == "true")
        run<StartPlayCommand>();
    else if (message.values.contains(Property::IS_PLAYING))
        run<StopPlayCommand>();
}

// The title is carried along just for the warning shown when the study is not in the list.
void NewMessagePostedCommand::processStudyData(const AmfValue& record)
{
    using namespace StudyService;
    run<FindAndSelectStudyCommand>(
        FindDICOMDataCommandInfo(getStudyIdFromObject(record), getStudyTitleFromObject(record)));
}

void NewMessagePostedCommand::processSeriesData(const AmfValue& record)
{
    using namespace SeriesService;
    run<FindAndSelectSeriesCommand>(FindDICOMDataCommandInfo(getParentStudyIdFromObject(record), {},
                                                             getSeriesIdFromObject(record)));
}

void NewMessagePostedCommand::processImageData(const AmfValue& record)
{
    using namespace ImageService;
    run<FindAndSelectImagesCommand>(FindDICOMDataCommandInfo(getParentStudyIdFromObject(record), {},
                                                             getParentSeriesIdFromObject(record),
                                                             getImageIdFromObject(record)));
}

// The text gives the full state of both tools, not a change: a tool that is not named is switched
// off, so an empty text turns both off.
void NewMessagePostedCommand::processActiveToolsData(const QString& text)
{
    const QStringList names = text.split(Property::HELP_SEPARATOR);
    for (const QString name : {Tool::MEASURE, Tool::INVERT})
        app().getToolProxy()->switchTool(name, names.contains(name, Qt::CaseInsensitive));
}

void NewMessagePostedCommand::processXYShiftData(const QString& text)
{
    if (const auto shift = SyncValues::toPoint(text))
        run<SetXYShiftCommand>(*shift);
}

// Zero and negative values are dropped unless they equal FIT, which stands for a mode and not for
// a scale.
void NewMessagePostedCommand::processZoomData(double zoom)
{
    if (zoom > 0 || zoom == ToolsProxyBase::FIT)
        run<SetZoomCommand>(zoom);
}

void NewMessagePostedCommand::processWLData(const QString& text)
{
    // The default is tested first and sets the preset; only other texts are parsed as an explicit
    // window. Text that is neither changes nothing.
    if (SyncValues::isDefaultWindow(text))
        app().getToolProxy()->setWindowLevelPreset(WindowLevelPresets::DEFAULT);
    else if (const auto window = SyncValues::toWindow(text))
        run<SetWindowLevelCommand>(*window);
}

void NewMessagePostedCommand::processRotationData(double degrees)
{
    run<SetRotationCommand>(degrees);
}

void NewMessagePostedCommand::processFlipValue(const QString& text)
{
    if (const auto flip = SyncValues::toFlip(text))
        run<ChangeFlipCommand>(*flip);
}

void NewMessagePostedCommand::processRulerData(const QString& text)
{
    // "No ruler" is a message of its own and clears the ruler through an empty optional. Text that
    // cannot be parsed leaves the present ruler in place.
    if (SyncValues::isNoRuler(text))
        run<ChangeRulerInfoCommand>(std::optional<RulerInfo>(), TService::DEFAULT_KEY);
    else if (const auto ruler = SyncValues::toRuler(text))
        run<ChangeRulerInfoCommand>(ruler, TService::DEFAULT_KEY);
}

void NewMessagePostedCommand::processCursorEnabledData(const AmfValue& value, UserNetInfo& sender)
{
    // Only a real Boolean counts, so a missing key keeps the last known state instead of reading
    // as false.
    if (value.type() == Type::Boolean)
        sender.cursorEnabled = value.toBool();
}

void NewMessagePostedCommand::processCursorAllowedData(const AmfValue& value, UserNetInfo& sender)
{
    if (value.type() == Type::Boolean)
        sender.cursorAllowed = value.toBool();
}

void NewMessagePostedCommand::processCursorPositionData(const AmfValue& value, UserNetInfo& sender)
{
    // An absent or unreadable position leaves the last one standing; both coordinates change
    // together or not at all.
    if (const auto position = SyncValues::toPoint(value.toString())) {
        sender.cx = position->x();
        sender.cy = position->y();
    }
}

void NewMessagePostedCommand::processScreenOrientationData(const AmfValue& value,
                                                           UserNetInfo& sender)
{
    if (value.type() == Type::String)
        sender.videoRotation = videoRotationFor(value.toString());
}

void FindAndSelectStudyCommand::execute(const FindDICOMDataCommandInfo& info)
{
    // A study that is not in the library has three outcomes. A list never loaded or failed is
    // requested, a list still loading is waited for in silence, and otherwise the list is taken as
    // final and the user is warned.
    const QString& status = library().getStudiesLoadingStatus();
    if (library().getStudyInformation(info.studyNodeID)) {
        run<SelectStudyCommand>(SelectDICOMDataCommandInfo(info.studyNodeID));
    } else if (status == Status::NOT_LOADED || status == Status::ERROR) {
        run<ReloadDICOMDataCommand>();
    } else if (status != Status::LOADING) {
        sendNotification(AlertNotification::WARNING,
                         "Study '" + info.studyTitle +
                             "' must be shared with you to be able to view it.");
    }
}

// The two selection commands leave alone what is selected already.
void FindAndSelectSeriesCommand::execute(const FindDICOMDataCommandInfo& info)
{
    // Checked before anything is selected, so an unknown series does not move the viewer to
    // another study.
    if (!library().getSeriesInformation(info.studyNodeID, info.seriesID))
        return;
    run<SelectStudyCommand>(SelectDICOMDataCommandInfo(info.studyNodeID));
    run<SelectSeriesCommand>(SelectDICOMDataCommandInfo(info.studyNodeID, info.seriesID));
}

void FindAndSelectImagesCommand::execute(const FindDICOMDataCommandInfo& info)
{
    const SeriesPtr series = library().getSeriesInformation(info.studyNodeID, info.seriesID);
    if (!series)
        return;
    // The series is selected even if its images still have to load. Loading then takes precedence
    // over the image, which is selected when the presenter's state arrives again after completion.
    run<FindAndSelectSeriesCommand>(info);
    if (needsLoading(*series)) {
        run<LoadImagesCommand>(LoadDICOMDataCommandInfo(info.studyNodeID, info.seriesID));
    } else if (!info.imageID.isEmpty() &&
               info.imageID != library().getSelectedLoadedImageID(info.key) &&
               library().getImageInformation(info.studyNodeID, info.seriesID, info.imageID)) {
        // Reached only for a named image that the library has and that is not the selected one, so
        // repeated messages do not select it again.
        run<SelectLoadedImageCommand>(
            SelectDICOMDataCommandInfo(info.studyNodeID, info.seriesID, info.imageID));
    }
}
