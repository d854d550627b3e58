// The pointers of a conference on one image display. Positions are display pixels from the
// display's centre, whatever the picture's zoom, pan or rotation: peers rely on that.
#pragma once

#include "platform/base/Collection.h"
#include "platform/ui/Events.h"
#include "records/Fwd.h"

#include <QPointF>
#include <QWidget>

class Label;
class Picture;

namespace CursorEvent {
/// Bubbles from the display at every move of the own pointer.
inline constexpr Event<QPointF> POSITION_CHANGE{"cursorEvent_positionChange"};
} // namespace CursorEvent

/// One participant's pointer, with the name beside it.
class Cursor : public QWidget {
public:
    Cursor(UserNetPtr participant, QWidget* display);

    const UserNetPtr& participant() const { return _participant; }
    void updateProperties();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UserNetPtr _participant;
    Label* _name;
    QString _drawnType;
    Subscription _changed;
};

class UserCursorManager : public QObject {
public:
    explicit UserCursorManager(QWidget* display);
    ~UserCursorManager() override;

    const CollectionPtr<UserNetPtr>& userList() const { return _userList; }
    void setUserList(CollectionPtr<UserNetPtr> participants);

    /// Whether the user's own pointer is shown and reported.
    bool cursorEnabled() const { return _cursorEnabled; }
    void setCursorEnabled(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followList();

    QWidget* _display;
    CollectionPtr<UserNetPtr> _userList;
    Subscription _listChanged;
    std::vector<std::unique_ptr<Cursor>> _cursors;
    bool _cursorEnabled = false;
};
