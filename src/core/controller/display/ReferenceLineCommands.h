// These keep the slices of the reference lines on the series and image of the active panel.
#pragma once

#include "platform/bus/Command.h"
#include "records/Fwd.h"

class SplitScreenModeChangedCommand : public Command {
public:
    void execute(const SplitScreenMode& mode);
};

class ActiveKeyChangedCommand : public Command {
public:
    void execute(const QString& key);
};

class SeriesSelectedCommand : public Command {
public:
    void execute(const SelectedSeriesWrapper& selection);
};

class ImageSelectedCommand : public Command {
public:
    void execute(const SelectedImageWrapper& selection);
};

class ImageListUpdatedCommand : public Command {
public:
    void execute(const SeriesPtr& series);
};

class LibraryResetCommand : public Command {
public:
    void execute();
};
