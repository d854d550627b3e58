// What follows each change of a panel's study, series or image.
#pragma once

#include "core/controller/conference/SyncSupportCommands.h"
#include "core/controller/display/ReferenceLineCommands.h"
#include "core/controller/display/ToolCommands.h"
#include "records/library/LibraryChanges.h"

/// The library's own step, which has nothing to do.
class StudySelectedCommand : public Command {
public:
    void execute() {}
};

class StudySelectedMacroCommand
    : public MacroCommand<UpdateAllowedToolListCommand, StudySelectedCommand,
                          StudySelectedSyncSupportCommand> {};
class SeriesSelectedMacrocommand
    : public MacroCommand<SeriesSelectedCommand, SeriesSelectedSyncSupportCommand> {};
class ImageSelectedMacrocommand
    : public MacroCommand<ImageSelectedCommand, ImageSelectedSyncSupportCommand> {};
