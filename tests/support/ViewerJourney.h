// Steps for the journeys that pass through the viewer.
#pragma once

#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/display/ImageDisplay.h"
#include "platform/ui/Label.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/viewer/SplitScreenMode.h"
#include "support/Journey.h"
#include "views/viewer/ImagePanel.h"

/// The stand-in's studies in the library of "demo".
namespace Exam {
inline constexpr Word CT{"1001"};
inline constexpr Word MR{"1002"};
inline constexpr Word CR{"1003"};
inline constexpr Word US{"1004"};
} // namespace Exam

inline StudyPtr libraryStudy(const QString& nodeID)
{
    StudyPtr study;
    waitUntil([&] { return bool(study = app().dicomLibrary()->getStudyInformation(nodeID)); },
              "the study " + nodeID);
    return study;
}

inline void waitForImages(const StudyPtr& study)
{
    waitUntil([&] {
        return std::ranges::none_of(study->seriesLibrary, [](const SeriesPtr& series) {
            return series->status.get() == Status::LOADING;
        });
    });
    waitFor<ImagePanel>();
}

/// Opens a study as the report screen does, and waits for all that this loads.
inline void viewStudy(const QString& nodeID)
{
    const StudyPtr study = libraryStudy(nodeID);
    Notifier::sendNotification(ViewNotification::VIEW_STUDY, study);
    waitForImages(study);
}

inline void viewSeries(const QString& nodeID, int position)
{
    const StudyPtr study = libraryStudy(nodeID);
    Notifier::sendNotification(ViewNotification::VIEW_SERIES, study->seriesLibrary.at(position));
    waitForImages(study);
}

inline void splitScreen(const QString& type, const QString& structure)
{
    Notifier::sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE, {type, structure});
    settle();
}

inline ImagePanel& panel(int index = 0)
{
    return *findAll<ImagePanel>().at(index);
}

inline ImageDisplay& display(int index = 0)
{
    return panel(index).imageDisplay();
}

inline QString shownImageId(int index = 0)
{
    return display(index).image() ? display(index).image()->id.get() : QString();
}

/// Empty while the label is hidden.
inline QString labelText(const QString& name, QWidget* within = nullptr)
{
    const auto* label = findShown<Label>(name, within);
    return label ? label->text() : QString();
}

/// Where a pixel of the picture lies on its display.
inline QPoint onDisplay(QPointF pixel, int index = 0)
{
    return display(index).transform().fromPicture().map(pixel).toPoint();
}

inline standin::Slice shownSlice(standin::Server& server, int index = 0)
{
    return server.world()->image(shownImageId(index))->slice;
}

/// Draws a line along the phantom's rod.
inline void measureRod(standin::Server& server, int index = 0)
{
    const QLineF rod = standin::Phantom::rod(shownSlice(server, index));
    drag(&display(index), onDisplay(rod.p1(), index), onDisplay(rod.p2(), index), 3);
}

/// The number in the display's distance text.
inline double measuredLength(int index = 0)
{
    return labelText("distanceLabel", &display(index)).section(' ', 1, 1).toDouble();
}
