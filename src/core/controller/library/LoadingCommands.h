// The commands that fill and empty the study library.
#pragma once

#include "core/notifications/SettingsNotification.h"
#include "platform/bus/Command.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/LibraryFwd.h"

/// Requests the study list, but only for a user who is signed in.
class LoadDICOMDataCommand : public Command {
public:
    void execute(const std::optional<LoadStudyListInstruction>& instruction = {});
};

class AddStudyInfoToLibraryCommand : public Command {
public:
    void execute(const StudyList& studies);
};

class ResetLibraryCommand : public Command {
public:
    void execute();
};

class SetCOMPARELibrarySettingContentModeCommand : public Command {
public:
    void execute();
};

class StopStudyLoadingCommand : public Command {
public:
    void execute();
};

/// Streams one series, also one that has been loaded before.
class LoadImagesCommand : public Command {
public:
    void execute(const LoadDICOMDataCommandInfo& info);
};

/// Streams a whole study, which then counts against the content limit.
class LoadImagesInAllSeriesInStudy : public Command {
public:
    void execute(const LoadDICOMDataCommandInfo& info);
};

/// Stops one series' stream, or without one every stream.
class StopImagesLoadingCommand : public Command {
public:
    void execute(const std::optional<LoadDICOMDataCommandInfo>& info = {});
};

/// An empty node id means the study of the active panel.
class StopLoadImagesInAllSeriesInStudyCommand : public Command {
public:
    void execute(const LoadDICOMDataCommandInfo& info);
};

class RemoveStudyContentCommand : public Command {
public:
    void execute(const LoadDICOMDataCommandInfo& info);
};

class DeleteStudyCommand : public Command {
public:
    void execute(const StudyPtr& study);
};

/// Starts afresh, without images or selections.
class ReloadDICOMDataCommand
    : public MacroCommand<StopImagesLoadingCommand, ResetLibraryCommand, LoadDICOMDataCommand> {};

/// Keeps the images and selections, and merges the list that arrives.
class ReloadStudiesCommandAndCompare
    : public MacroCommand<StopStudyLoadingCommand, SetCOMPARELibrarySettingContentModeCommand,
                          LoadDICOMDataCommand> {};

class ChangeSessionModeCommand : public Command {
public:
    void execute(const QString& mode);
};

class SessionModeChangedCommand : public Command {
public:
    void execute();
};

/// The demo session keeps its data mode.
class ChangeDisplayingDataMode : public Command {
public:
    void execute(const QString& mode);
};

/// Passes a new limit of studies with images to the content limit.
class SettingsChangedCommand : public Command {
public:
    void execute(const SettingValue& value, const QString& name);
};
