/*
 * Picks the layout from the size of the stage at registration and then passes on each turn of the
 * device. The mode setters check the word they are given and leave the comparison, storing and
 * announcement to change().
 */
#include "core/model/core/ViewTypesProxy.h"

#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/device/Platform.h"
#include "platform/ui/Stage.h"
#include "services/graphic/DisplayService.h"

QString ViewTypesProxy::screenOrientation() const
{
    // On other systems the orientation is derived from the shape of the window: a portrait window
    // counts as rotated left, others as rotated right.
    const QString os = Platform::os();
    if (os == Platform::IOS || os == Platform::ANDROID)
        return _stage.orientation();
    // Peers turn the video of an upright device, but a webcam does not turn with the window.
    return Stage::isPortrait() ? StageOrientation::ROTATED_LEFT : StageOrientation::ROTATED_RIGHT;
}

void ViewTypesProxy::setDisplayingDataMode(const QString& mode)
{
    if (DataMode::confirmMode(mode))
        change(_displayingDataMode, mode, DataNotification::DISPLAYING_DATA_MODE_CHANGED);
}

void ViewTypesProxy::setSessionMode(const QString& mode)
{
    if (mode == SessionMode::MY_SESSION || mode == SessionMode::DEMO_SESSION)
        change(_sessionMode, mode, DataNotification::SESSION_MODE_CHANGED);
}

void ViewTypesProxy::setStudySorting(const QString& sorting)
{
    if (StudySorting::confirmSorting(sorting))
        change(_studySorting, sorting, DataNotification::STUDY_SORTING_CHANGED);
}

void ViewTypesProxy::onRegister()
{
    // Sorting the sides makes the choice independent of how the device is held at start.
    const int longSide = std::max(_stage.width(), _stage.height());
    const int shortSide = std::min(_stage.width(), _stage.height());
    // Falling short on one side is enough for the phone layout: at 160 dpi, 1024 by 768 stays
    // maxi, while 1200 by 600 becomes mini.
    if (longSide < DisplayService::getActualSize(CRITICAL_WIDTH_VALUE) ||
        shortSide < DisplayService::getActualSize(CRITICAL_HEIGHT_VALUE))
        _viewType = VIEW_TYPE_MINI;

    // Sends the result of screenOrientation(), so listeners get the same value as callers that ask
    // for it.
    _turned = _stage.orientationChanged.connect([this] {
        sendNotification(ViewNotification::SCREEN_ORIENTATION_CHANGED, screenOrientation());
    });
}

void ViewTypesProxy::change(QString& held, const QString& value, Notification<QString> changed)
{
    // Setting the mode already held is silent, so a listener may set it back without starting a
    // loop.
    if (held == value)
        return;
    held = value;
    sendNotification(changed, value);
}
