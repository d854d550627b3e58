// Requests to the viewing tools and to cine play. A command without a panel key acts on key "0",
// the one that a conference keeps in step.
#pragma once

#include "platform/bus/Command.h"
#include "records/display/RulerInfo.h"
#include "records/display/ToolValues.h"

/// Without a key, on every panel.
class ChangeActiveToolCommand : public Command {
public:
    void execute(const CATCData& request, const QString& key);
};

/// Offers on the active panel the tools that suit the conference role and the kind of study.
class UpdateAllowedToolListCommand : public Command {
public:
    void execute();
    /// Has the next run treat the key as a new one.
    static void forgetKey(const QString& key);
};

class SetXYShiftCommand : public Command {
public:
    void execute(const QPointF& shift, const QString& key);
};

class SetDeltaXYShiftCommand : public Command {
public:
    void execute(const QPointF& delta);
};

class SetZoomCommand : public Command {
public:
    void execute(double zoom);
};

class ChangeFlipCommand : public Command {
public:
    void execute(const Flip& flip);
};

class SetRotationCommand : public Command {
public:
    void execute(double degrees);
};

class SetWindowLevelCommand : public Command {
public:
    void execute(const WLVO& window);
};

/// Without a key, on the active panel.
class ChangeRulerInfoCommand : public Command {
public:
    void execute(const std::optional<RulerInfo>& ruler, const QString& key);
};

class SetCursorEnabledCommand : public Command {
public:
    void execute(bool enabled);
};

/// The role alone decides whether the pointer is offered, so this has nothing to do.
class SetCursorAllowedCommand : public Command {
public:
    void execute() {}
};

/// Without a key, on the active panel.
class ChangeRotationLevelCommand : public Command {
public:
    void execute(const TransformData& rotation, const QString& key);
};

class StartPlayCommand : public Command {
public:
    void execute();
};

class StopPlayCommand : public Command {
public:
    void execute();
};

class ChangePlaySpeedCommand : public Command {
public:
    void execute(double factor);
};
