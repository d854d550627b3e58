// The commands that change what a panel shows. Where the body is a panel key, none means the
// active panel.
#pragma once

#include "platform/bus/Command.h"
#include "records/library/DICOMDataCommandInfo.h"

/// Makes a panel's tools ready for other images. A key without a panel has none.
void resetPanelTools(const QString& key);

/// Also stops cine play, and on the main panel ends a series split.
class SelectStudyCommand : public Command {
public:
    void execute(const SelectDICOMDataCommandInfo& info);
};

class SelectFirstStudyCommand : public Command {
public:
    void execute();
};

class SelectSeriesCommand : public Command {
public:
    void execute(const SelectDICOMDataCommandInfo& info);
};

class SelectLoadedImageCommand : public Command {
public:
    void execute(const SelectDICOMDataCommandInfo& info);
};

class ResetSelectedSeriesCommand : public Command {
public:
    void execute(SelectDICOMDataCommandInfo info);
};

class ResetSelectedImageCommand : public Command {
public:
    void execute(const SelectDICOMDataCommandInfo& info);
};

class SelectNextSeriesCommand : public Command {
public:
    void execute(const std::optional<QString>& key);
};

class SelectPreviousSeriesCommand : public Command {
public:
    void execute(const std::optional<QString>& key);
};

/// The panels of a locked series split step together, except during cine play.
class SelectNextLoadedImageInCurrentSessionCommand : public Command {
public:
    void execute(const std::optional<QString>& key);
};

class SelectPreviousLoadedImageInCurrentSessionCommand : public Command {
public:
    void execute(const std::optional<QString>& key);
};
