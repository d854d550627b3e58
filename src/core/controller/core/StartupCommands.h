// The four steps that turn the empty root object into a running application.
#pragma once

#include "platform/bus/Command.h"

class Main;

/// Registers the models that do not depend on the edition.
class ModelPrepCommandPhase1 : public Command {
public:
    void execute(Main* root);
};

/// Selects the edition from the application id. Throws when the id names none.
class ConfigureApplicationBuildCommand : public Command {
public:
    void execute();
};

/// Registers the other long-lived models.
class ModelPrepCommandPhase2 : public Command {
public:
    void execute();
};

/// Registers the root object's mediator, which builds the navigator.
class ViewPrepCommand : public Command {
public:
    void execute(Main* root);
};

class ApplicationStartupCommand
    : public MacroCommand<ModelPrepCommandPhase1, ConfigureApplicationBuildCommand,
                          ModelPrepCommandPhase2, ViewPrepCommand> {};
