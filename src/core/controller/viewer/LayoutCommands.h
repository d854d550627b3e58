// The writers of the viewer's layout.
#pragma once

#include "platform/bus/Command.h"
#include "records/viewer/SplitScreenMode.h"

#include <optional>

/// Also gives each new panel key its tool state, and takes it from each key that goes.
class ChangeSplitScreenModeCommand : public Command {
public:
    void execute(const SplitScreenMode& mode);
};

class ChangeActiveSubscreenIndexCommand : public Command {
public:
    void execute(int index);
};

/// Toggles without a flag.
class ChangeOverlayVisibilityCommand : public Command {
public:
    void execute(const std::optional<bool>& visible);
};

class ChangeScreenLockCommand : public Command {
public:
    void execute(bool locked);
};
