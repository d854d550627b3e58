// The commands by which a participant posts what it does. Only panel "0" is kept in step. The steps
// of a gesture are coalesced; whatever is rare goes at once.
#pragma once

#include "platform/bus/Command.h"
#include "records/Fwd.h"

#include <QPointF>

#include <optional>

/// Posts at the next tick of the waiting list, merged with the other messages of that id.
class PostNewMessageCommand : public Command {
public:
    void execute(const SyncMessage& message, const QString& id);
};

class PostNewMessageImmediatelyCommand : public Command {
public:
    void execute(const SyncMessage& message, const QString& id);
};

/// Who the user is, and for a presenter everything that a latecomer needs to catch up.
class PostFullSyncMessageCommand : public Command {
public:
    void execute(const std::optional<QString>& askerId);
};

class PostChatMessageCommand : public Command {
public:
    void execute(const QString& text);
};

// The last steps of the selection macros. They post only for a presenter.

class StudySelectedSyncSupportCommand : public Command {
public:
    void execute(const SelectedStudyWrapper& selection);
};

class SeriesSelectedSyncSupportCommand : public Command {
public:
    void execute(const SelectedSeriesWrapper& selection);
};

/// Silent during cine play, which every participant runs for itself.
class ImageSelectedSyncSupportCommand : public Command {
public:
    void execute(const SelectedImageWrapper& selection);
};

// Mapped while the user presents. `sender` is the name of a panel's tool model.

class PlayingStartedSyncSupportCommand : public Command {
public:
    void execute();
};

/// Also posts the image at which play has stopped.
class PlayingStoppedSyncSupportCommand : public Command {
public:
    void execute();
};

class PlayingSpeedChangedSyncSupportCommand : public Command {
public:
    void execute(int factor);
};

/// Posts only when "Measure" or "Invert" has changed.
class ActiveToolChangedSyncSupportCommand : public Command {
public:
    void execute();
};

class XYShiftUpdatedSyncSupportCommand : public Command {
public:
    void execute(const QPointF& shift, const QString& sender);
};

class ZoomChangedSyncSupportCommand : public Command {
public:
    void execute();
};

class WindowLevelChangedSyncSupportCommand : public Command {
public:
    void execute();
};

class RotationChangedSyncSupportCommand : public Command {
public:
    void execute();
};

class FlipChangedSyncSupportCommand : public Command {
public:
    void execute(const Flip& flip, const QString& sender);
};

class RulerInfoChangedSyncSupportCommand : public Command {
public:
    void execute(const std::optional<RulerInfo>& ruler, const QString& sender);
};

// Mapped while the user follows. Each asks for the presenter's state again, because the library now
// holds more of it.

class StudyLoaderStatusChangedSyncSupportCommand : public Command {
public:
    void execute();
};

class ImageLoadingStatusChangedSyncSupportCommand : public Command {
public:
    void execute(const SeriesPtr& series);
};

// Mapped in both roles.

class ScreenOrientationChangedSyncSupportCommand : public Command {
public:
    void execute(const QString& orientation);
};

class CursorEnabledChangedSyncSupportCommand : public Command {
public:
    void execute(bool enabled);
};

class CursorPositionChangedSyncSupportCommand : public Command {
public:
    void execute(const QPointF& position);
};
