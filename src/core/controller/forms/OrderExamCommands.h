// Requests to the order form and to decision support.
#pragma once

#include "platform/base/Xml.h"
#include "platform/bus/Command.h"
#include "records/Fwd.h"

class LoadOEFormCommand : public Command {
public:
    void execute();
};

class UpdateFormWrapperFromSourceCommand : public Command {
public:
    void execute(const Xml& form);
};

class ChangeFormSelectedIndexCommand : public Command {
public:
    void execute(int index);
};

/// Submits a valid form, or warns and turns to its first invalid page. Without a body, the loaded
/// form is meant.
class SubmitOEFormCommand : public Command {
public:
    void execute(const WFWrapperPtr& given);
};

class SubmitOEFormAsJSONCommand : public Command {
public:
    void execute(const QString& json);
};

class ResetOEWrapperCommand : public Command {
public:
    void execute();
};

class RepeatLastOEOperationCommand : public Command {
public:
    void execute();
};

/// Empties the form but keeps it, so that the next order needs no new load.
class CloseOESessionCommand : public Command {
public:
    void execute();
};

class RepeatLastDSOperationCommand : public Command {
public:
    void execute();
};

class CloseCDSSessionCommand : public Command {
public:
    void execute();
};
