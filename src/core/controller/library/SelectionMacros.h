// What follows each change of a panel's study, series or image.
#pragma once

#include "platform/bus/Command.h"
#include "records/library/LibraryChanges.h"

/// The library's own step, which has nothing to do.
class StudySelectedCommand : public Command {
public:
    void execute() {}
};

class StudySelectedMacroCommand : public MacroCommand<StudySelectedCommand> {};
class SeriesSelectedMacrocommand : public MacroCommand<> {};
class ImageSelectedMacrocommand : public MacroCommand<> {};
