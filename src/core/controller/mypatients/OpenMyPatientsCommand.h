#pragma once

#include "platform/bus/Command.h"
#include "services/mypatients/MyPatientsChoices.h"

/// Starts loading a list and opens the my-patients screen on it, forgetting earlier visits.
class OpenMyPatientsCommand : public Command {
public:
    void execute(const OpenMyPatientsViewInstruction& instruction);
};
