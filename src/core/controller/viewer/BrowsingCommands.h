// The ways into the phone's lists of studies, series and key images.
#pragma once

#include "core/controller/core/NavigationCommands.h"
#include "records/Fwd.h"

#include <variant>

/// Goes by way of the main menu. Does nothing on a tablet.
class OpenStudyListViewCommand : public Command {
public:
    void execute();
};

class OpenSeriesListViewCommand : public OpenViewCommand {
public:
    void execute(const StudyPtr& study);
};

/// Does nothing without the right to key images, or when there are none.
class OpenKeyImagesViewCommand : public OpenViewCommand {
public:
    void execute(const std::variant<StudyPtr, SeriesPtr>& source);
};
