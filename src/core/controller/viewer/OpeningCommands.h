// The ways into the viewer. The first three do nothing while the user follows a presenter.
#pragma once

#include "platform/base/Subscription.h"
#include "platform/bus/Command.h"
#include "platform/ui/PopUp.h"
#include "records/Fwd.h"
#include "services/help/DLService.h"

#include <QPointer>

/// A study that the library lacks opens on the move screen.
class ViewStudyCommand : public Command {
public:
    void execute(const StudyPtr& study);
};

class ViewSeriesCommand : public Command {
public:
    void execute(const SeriesPtr& series);
};

/// Opens the original of a key image, and waits for it if its series is still to arrive.
class ViewKeyImageCommand : public Command {
public:
    void execute(const ImagePtr& keyImage);

private:
    bool hasArrived();
    bool isWaitOver();
    void finish();

    ImagePtr _keyImage;
    SeriesPtr _refSeries;
    QPointer<PopUp> _seriesLoadingIndicator;
    Subscription _seriesChanged;
    Subscription _check;
    DLService::ImageIndexFinder _arrival;
};

class OpenViewerCommand : public Command {
public:
    void execute();
};
