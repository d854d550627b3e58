/*
 * Turns local changes into sync messages and hands them to the connector, either at once or merged
 * at the next tick. Small builder functions make the key and value pairs, and both the
 * single-change commands and presentedState use them, so a latecomer reads the same format as
 * everyone else. Most messages are laid over the connector's pattern by withSender; the selection
 * messages go out without it. The formats must match what NewMessagePostedCommand accepts, which
 * checks the type of most values before applying them.
 */
#include "core/controller/conference/SyncSupportCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "platform/base/Clock.h"
#include "records/conference/SyncMessage.h"
#include "services/date/DateService.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/SyncValues.h"

using TService::DEFAULT_KEY;

namespace {

/// The "activeTools" text of the last attempt to post one.
constexpr TempKey<std::optional<QString>> POSTED_TOOLS{Word{"ActiveToolChangedSyncSupportCommand"}};

MediaConnectorProxy& connector()
{
    return *app().mediaConnector();
}

const DICOMLibrary& library()
{
    return *app().dicomLibrary();
}

const ToolsProxyBase& tools()
{
    return *app().getToolProxy();
}

// The pattern is the base and the given values are merged into it, so callers supply only what has
// changed.
SyncMessage withSender(const SyncMessage& values)
{
    return connector().syncMessagePattern().merge(values);
}

void postAtOnce(const SyncMessage& message)
{
    Command::run<PostNewMessageImmediatelyCommand>(message);
}

void postAtTick(const SyncMessage& values)
{
    Command::run<PostNewMessageCommand>(withSender(values));
}

// Selections can happen in any panel and in any role, so both are checked here instead of through
// the command mapping.
bool presentsOn(const QString& key)
{
    return connector().isPresenter() && key == DEFAULT_KEY;
}

// Without a known presenter there is nobody to ask, so a finished load passes silently.
void askPresenterIf(bool loaded)
{
    if (loaded && connector().superUserInfo())
        connector().userDataRequest();
}

// An empty string means that no particular id is meant. PostFullSyncMessageCommand passes one when
// nobody has asked, and it becomes nullopt here.
std::optional<QString> cellId(const QString& id)
{
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

// The values that both a single change and the full state carry.

SyncMessage studyValue(const StudyInfo& study)
{
    return {Property::STUDY, StudyService::getStudyObject(study.nodeID, study.studyDescription)};
}

SyncMessage seriesValue(const SeriesInfo& series)
{
    return {Property::SERIES, SeriesService::getSeriesObject(series.id, series.parentStudyNodeID)};
}

SyncMessage imageValue(const ImageInfo& image)
{
    return {Property::IMAGE,
            ImageService::getImageObject(image.id, image.parentSerieID, image.parentStudyNodeID)};
}

// Sent as text on purpose: the receiver starts play on the text "true".
SyncMessage playingValue(bool playing)
{
    return {Property::IS_PLAYING, playing ? "true" : "false"};
}

SyncMessage speedValue(int factor)
{
    return {Property::PLAY_SPEED, QString::number(factor)};
}

// The names are listed in a fixed order, so the same set of tools gives the same text.
// ActiveToolChangedSyncSupportCommand relies on that when it compares texts. With neither tool on,
// the text is empty, which tells viewers to switch both off.
QString activeTools()
{
    QStringList names;
    for (const Word name : {Tool::MEASURE, Tool::INVERT}) {
        if (tools().isOn(name))
            names << name;
    }
    return names.join(Property::HELP_SEPARATOR);
}

SyncMessage windowValue()
{
    const bool isDefault = tools().getWindowLevelPreset() == WindowLevelPresets::DEFAULT;
    return {Property::WL, SyncValues::fromWindow(tools().window(), isDefault)};
}

SyncMessage zoomValue()
{
    return {Property::ZOOM, tools().effectiveZoom()};
}

/// A ruler's points mean a length only at one zoom, so it never travels without that zoom.
SyncMessage rulerValue()
{
    // The receiver applies the zoom before the ruler, so the points land on the zoom they were
    // measured at.
    return zoomValue().set(Property::RULER,
                           SyncValues::fromRuler(tools().rulerInfoAtCurrentZoom()));
}

// A study, series or image that is not selected adds no key, so the receiver keeps its own. The
// play and tool values are always included, even at their defaults, because a latecomer may hold
// other ones.
SyncMessage presentedState()
{
    SyncMessage state;
    if (const auto study =
            library().getStudyInformation(library().getSelectedStudyNodeID(DEFAULT_KEY)))
        state.merge(studyValue(*study));
    if (const SeriesPtr series = library().getSelectedSeries(DEFAULT_KEY))
        state.merge(seriesValue(*series));
    if (const ImagePtr image = library().getSelectedLoadedImage(DEFAULT_KEY))
        state.merge(imageValue(*image));
    // The zoom comes in through rulerValue, which carries both, so it is not merged separately.
    return state.merge(playingValue(app().getPlayingProxy()->isPlaying()))
        .merge(speedValue(app().getPlayingProxy()->factor()))
        .merge(windowValue())
        .merge(rulerValue())
        .set(Property::ACTIVE_TOOLS, activeTools())
        .set(Property::XY_SHIFT, SyncValues::fromPoint(tools().getXYShift()))
        .set(Property::ROTATION, tools().rotationLevel())
        .set(Property::FLIP, SyncValues::fromFlip(tools().flipValue()));
}

} // namespace

void PostNewMessageCommand::execute(const SyncMessage& message, const QString& id)
{
    connector().synchronize(message, cellId(id));
}

void PostNewMessageImmediatelyCommand::execute(const SyncMessage& message, const QString& id)
{
    connector().synchronize(message, cellId(id), true);
}

// Any participant can send the first part, about itself; what panel "0" shows is added only for a
// presenter. USER_DATA holds the role, which the receiver reads before it decides whether to
// follow the rest.
void PostFullSyncMessageCommand::execute(const std::optional<QString>& askerId)
{
    const QString& name = app().getUserDataProxy()->userName();
    SyncMessage state = connector().syncMessagePattern();
    state.set(Property::USER_DATA, UserDataService::getUserDataObject(name, connector().userType()))
        .set(Property::CURSOR_ENABLED, tools().isOn(Tool::CURSOR))
        .set(Property::CURSOR_ALLOWED, true)
        .set(Property::CURSOR_POSITION, SyncValues::fromPoint(tools().cursorPosition()))
        .set(Property::SCREEN_ORIENTATION, app().getViewTypeProxy()->screenOrientation());
    if (connector().isPresenter())
        state.merge(presentedState());
    run<PostNewMessageImmediatelyCommand>(state, askerId.value_or(QString()));
}

void PostChatMessageCommand::execute(const QString& text)
{
    // Outside a connection the text is dropped, and it does not appear in the user's own chat
    // either.
    if (connector().status() != NetworkStatus::CONNECTED)
        return;
    const AmfValue letter = ChatService::getChatMessageObject(
        text, app().getUserDataProxy()->userName(), DateService::getDateFrom(Clock::now()));
    // The user's own letter enters the chat by the same call as received ones, so both are shown
    // from the same record.
    app().retrieveProxy<NewTextChatProxy>()->incomingMessage(letter);
    postAtOnce(withSender({Property::LETTER, letter}));
}

void StudySelectedSyncSupportCommand::execute(const SelectedStudyWrapper& selection)
{
    // Posted without the sender pattern. The receiver treats a message without a user id as coming
    // from the presenter, which is why presentsOn has to hold here.
    if (presentsOn(selection.key) && selection.study)
        postAtOnce(studyValue(*selection.study));
}

void SeriesSelectedSyncSupportCommand::execute(const SelectedSeriesWrapper& selection)
{
    const SeriesPtr& series = selection.series;
    // A series of a study that is no longer selected is not posted, as it would pull viewers back
    // to that study.
    if (presentsOn(selection.key) && series &&
        series->parentStudyNodeID == library().getSelectedStudyNodeID(DEFAULT_KEY))
        postAtOnce(seriesValue(*series));
}

void ImageSelectedSyncSupportCommand::execute(const SelectedImageWrapper& selection)
{
    const ImagePtr& image = selection.image;
    // The image must belong to the selected series, for the same reason as in the series command.
    if (presentsOn(selection.key) && image && !app().getPlayingProxy()->isPlaying() &&
        image->parentSerieID == library().getSelectedSerieID(DEFAULT_KEY))
        postAtOnce(imageValue(*image));
}

void PlayingStartedSyncSupportCommand::execute()
{
    postAtOnce(withSender(playingValue(true)));
}

void PlayingStoppedSyncSupportCommand::execute()
{
    postAtOnce(withSender(playingValue(false)));
    // The stop goes out first. The image follows only if PlayingProxy no longer reports play by
    // then, since the image command is silent during play; with no image selected, nothing
    // follows.
    run<ImageSelectedSyncSupportCommand>(
        SelectedImageWrapper{library().getSelectedLoadedImage(DEFAULT_KEY), DEFAULT_KEY});
}

void PlayingSpeedChangedSyncSupportCommand::execute(int factor)
{
    postAtOnce(withSender(speedValue(factor)));
}

void ActiveToolChangedSyncSupportCommand::execute()
{
    const QString names = activeTools();
    // The new text is stored and compared in one step. Changing between two tools that are neither
    // MEASURE nor INVERT gives an empty text both times and posts nothing. The very first call
    // does post, even an empty text, because the stored optional holds no value yet.
    if (std::exchange(app().tempProxy()->getProperty(POSTED_TOOLS), names) != names)
        postAtOnce(withSender({Property::ACTIVE_TOOLS, names}));
}

void XYShiftUpdatedSyncSupportCommand::execute(const QPointF& shift, const QString& sender)
{
    // Changes that come from a tool model of another name are not shared.
    if (sender == ToolsProxy::NAME)
        postAtTick({Property::XY_SHIFT, SyncValues::fromPoint(shift)});
}

// Suppose a ruler is drawn at zoom 1 and the zoom goes to 2 before the tick. Both steps are merged
// into one message, and posting the ruler again replaces the points for zoom 1 with those for zoom
// 2.
void ZoomChangedSyncSupportCommand::execute()
{
    // A ruler that still waits for the tick must not leave with another zoom than its own.
    postAtTick(tools().rulerInfo() ? rulerValue() : zoomValue());
}

void WindowLevelChangedSyncSupportCommand::execute()
{
    // Preset and window are read from the tools when the command runs, not from the notification.
    postAtTick(windowValue());
}

void RotationChangedSyncSupportCommand::execute()
{
    postAtTick({Property::ROTATION, tools().rotationLevel()});
}

void FlipChangedSyncSupportCommand::execute(const Flip& flip, const QString& sender)
{
    if (sender == ToolsProxy::NAME)
        postAtTick({Property::FLIP, SyncValues::fromFlip(flip)});
}

void RulerInfoChangedSyncSupportCommand::execute(const std::optional<RulerInfo>&,
                                                 const QString& sender)
{
    if (sender == ToolsProxy::NAME)
        postAtTick(rulerValue());
}

void StudyLoaderStatusChangedSyncSupportCommand::execute()
{
    // Waits for the complete list, because the study the presenter shows may be missing from a
    // partial one.
    askPresenterIf(library().getStudiesLoadingStatus() == Status::COMPLETE);
}

void ImageLoadingStatusChangedSyncSupportCommand::execute(const SeriesPtr& series)
{
    // A missing series is ignored, and partial progress does not trigger a request for each step.
    askPresenterIf(series && series->status.get() == Status::COMPLETE);
}

void ScreenOrientationChangedSyncSupportCommand::execute(const QString& orientation)
{
    postAtOnce(withSender({Property::SCREEN_ORIENTATION, orientation}));
}

void CursorEnabledChangedSyncSupportCommand::execute(bool enabled)
{
    // Stays a Boolean, because the receiver ignores any other type under this key.
    postAtTick({Property::CURSOR_ENABLED, enabled});
}

void CursorPositionChangedSyncSupportCommand::execute(const QPointF& position)
{
    // At a tick the latest position replaces the earlier ones, so a moving cursor does not send
    // each step.
    postAtTick({Property::CURSOR_POSITION, SyncValues::fromPoint(position)});
}
