// The commands that drive an archive search. The notification's type names the model, "QRProxy"
// when it is empty; without such a model they do nothing.
#pragma once

#include "core/notifications/DataNotification.h"
#include "platform/bus/Command.h"
#include "records/search/CMoveData.h"

class SaveQRetrieveDataCommand : public Command {
public:
    void execute(const QRetrievePtr& query, const QString& model);
};

class DoQueryRetrieveCommand : public Command {
public:
    void execute(const QRetrievePtr&, const QString& model);
};

class SaveAndDoQRetrieveCommand
    : public MacroCommand<SaveQRetrieveDataCommand, DoQueryRetrieveCommand> {};

class SelectQRGroupCommand : public Command {
public:
    void execute(int index, const QString& model);
};

class ReloadQRGroupListCommand : public Command {
public:
    void execute(const QString& model);
};

class ReloadQRServersListCommand : public Command {
public:
    void execute(const QString& model);
};

class GetPageCommand : public Command {
public:
    void execute(int page, const QString& model);
};

/// The type may also name the move queue, which takes a `CMoveInstruction`.
class MoveStudiesCommand : public Command {
public:
    void execute(const StudiesToMove& studies, const QString& model);
};

class RepeatRequestInQRProxyCommand : public Command {
public:
    void execute(const QString& model);
};

class StopQROperationsCommand : public Command {
public:
    void execute(const QString& model);
};

class CheckMoveStatusForStudyCommand : public Command {
public:
    void execute(const QString& nodeId);
};
