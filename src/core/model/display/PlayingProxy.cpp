/*
 * Runs cine play on one repeating timer, whose running state is also the answer of isPlaying().
 * Starting and stopping first tell the tools of each panel and then send a notification, while
 * each tick moves the panels on.
 */
#include "core/model/display/PlayingProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/PlayNotification.h"
#include "platform/base/Convert.h"

void PlayingProxy::play()
{
    if (isPlaying())
        return;
    // Comes before tellPanels(), which reads isPlaying() from the timer.
    startTimer();
    tellPanels();
    sendNotification(PlayNotification::PLAYING_START);
}

void PlayingProxy::stop()
{
    if (!isPlaying())
        return;
    _timer.stop();
    tellPanels();
    sendNotification(PlayNotification::PLAYING_STOP);
}

void PlayingProxy::setFactor(double factor)
{
    // At the upper bound the delay is one millisecond.
    _factor = factor >= 1 ? int(std::min<double>(roundHalfUp(factor), MIN_PLAY_SPEED)) : 1;
    // Restarted because the running timer still has the old delay.
    if (isPlaying())
        startTimer();
    sendNotification(PlayNotification::PLAYING_SPEED_CHANGED, _factor);
}

void PlayingProxy::startTimer()
{
    // Integer division: factor 20 gives 100 ms and factor 3 gives 666 ms. The factor must not be
    // 0, which setFactor() ensures by its lower bound of 1.
    _timer.startRepeating(MIN_PLAY_SPEED / _factor, tick);
}

void PlayingProxy::tellPanels() const
{
    for (const QString& key : app().getViewProxy()->allowedKeys()) {
        // A panel may have no tools proxy, and is then passed over.
        if (auto* tools = app().getToolProxy(key))
            tools->updateIsPlaying(isPlaying());
    }
}

void PlayingProxy::tick()
{
    DICOMLibrary* library = app().dicomLibrary();
    for (const QString& key : app().getViewProxy()->allowedKeys()) {
        // A panel whose series has isCached set keeps its image for this tick, and the others step
        // without waiting for it.
        const SeriesPtr series = library->getSelectedSeries(key);
        const bool isBeingRendered = series && series->isCached;
        if (!isBeingRendered)
            library->nextLoadedImageInCurrentSession(key);
    }
}
