/*
 * Shows a small widget for each listed participant and reports the user's own pointer.
 * setUserList() and the list's change signal both lead to followList(), which drops and adds
 * cursors to match the list. Each cursor listens to its participant and moves itself. The event
 * filter moves them all after a resize, because positions count from the centre, and sends out the
 * own position in the same coordinates.
 */
#include "objects/display/UserCursorManager.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/conference/UserNetInfo.h"
#include "services/graphic/Color.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ARROW_SIZE = 20;
constexpr int NAME_GAP = 2;
constexpr QRgb PRESENTER_COLOR = Color::RED;
constexpr QRgb VIEWER_COLOR = 0xFFD800;
/// Keeps a peer's numbers within what a widget's position can hold.
constexpr double FARTHEST = 100'000;

/// An arrow with a white rim, its tip in the top-left corner.
void paintArrow(QPainter& painter, const QColor& color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets the polygon keep its unscaled coordinates. The scale stays on the painter, which both
    // callers use for nothing else.
    painter.scale(Theme::scale(), Theme::scale());
    painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({{1, 1}, {18, 8}, {10.5, 10.5}, {8, 18}}));
}

QCursor ownPointer()
{
    QPixmap arrow(dp(ARROW_SIZE), dp(ARROW_SIZE));
    // A new pixmap has undefined contents, so the area around the arrow must be cleared.
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    paintArrow(painter, Theme::accent());
    painter.end();
    return QCursor(arrow, 0, 0);
}

QPoint centerOf(const QWidget* display)
{
    // Halves whole numbers, so a width of 301 gives 150. Incoming and outgoing positions both use
    // this centre and therefore agree.
    return {display->width() / 2, display->height() / 2};
}

int toPixel(double offset)
{
    // NaN is tested first, since clamping cannot bound it and it has no integer value. An offset
    // of 1e9 becomes 100000.
    return std::isnan(offset) ? 0 : qRound(std::clamp(offset, -FARTHEST, FARTHEST));
}

} // namespace

Cursor::Cursor(UserNetPtr participant, QWidget* display)
    : QWidget(display), _participant(std::move(participant)), _name(new Label({}, Label::Small))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _name->setShadowed(true)->setParent(this);
    _changed = _participant->onChange([this] { updateProperties(); });
    updateProperties();
}

void Cursor::updateProperties()
{
    move(centerOf(parentWidget()) + QPoint(toPixel(_participant->cx), toPixel(_participant->cy)));
    // Text, colour and size are rebuilt only when the role differs from the drawn one; a plain
    // move skips them.
    if (_participant->userType.get() != _drawnType) {
        _drawnType = _participant->userType;
        _name->setText(_participant->userName);
        _name->setColor(_drawnType == UserType::SUPER_USER ? PRESENTER_COLOR : VIEWER_COLOR);
        const QSize text = _name->sizeHint();
        resize(dp(ARROW_SIZE) + NAME_GAP + text.width(), std::max(dp(ARROW_SIZE), text.height()));
        // The name sits in the bottom-right corner, clear of the arrow. At scale 1 a 40 x 14 text
        // makes the widget 62 x 20 and starts at (22, 6).
        _name->setGeometry({{width() - text.width(), height() - text.height()}, text});
        update();
    }
    // Qt keeps a child hidden if it is added to a display already on screen, until it is shown
    // explicitly.
    setVisible(_participant->cursorEnabled);
}

void Cursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintArrow(painter, _name->color());
}

UserCursorManager::UserCursorManager(QWidget* display) : _display(display)
{
    display->installEventFilter(this);
}

UserCursorManager::~UserCursorManager()
{
    // Gives the display its normal pointer and tracking back, so the display must still exist
    // here.
    setCursorEnabled(false);
}

void UserCursorManager::setUserList(CollectionPtr<UserNetPtr> participants)
{
    // All cursors are rebuilt for a new list, even for participants who are in both.
    _cursors.clear();
    _userList = std::move(participants);
    _listChanged =
        _userList ? _userList->changed.connect([this] { followList(); }) : Subscription();
    if (_userList)
        followList();
}

void UserCursorManager::setCursorEnabled(bool enabled)
{
    if (std::exchange(_cursorEnabled, enabled) == enabled)
        return;
    // Without tracking, Qt reports moves only while a button is held.
    _display->setMouseTracking(enabled);
    if (enabled)
        _display->setCursor(ownPointer());
    else
        _display->unsetCursor();
}

bool UserCursorManager::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (const auto& cursor : _cursors)
            cursor->updateProperties();
    } else if (_cursorEnabled && event->type() == QEvent::MouseMove) {
        const QPointF position = static_cast<QMouseEvent*>(event)->position();
        // While a button is held, Qt also delivers moves from outside the display; those are not
        // reported.
        if (QRectF(_display->rect()).contains(position))
            bubbleEvent(_display, CursorEvent::POSITION_CHANGE, position - centerOf(_display));
    }
    // Events are only observed, so the display still handles them itself.
    return false;
}

void UserCursorManager::followList()
{
    std::erase_if(_cursors, [this](const auto& cursor) {
        return !_userList->contains(cursor->participant());
    });
    for (const UserNetPtr& participant : *_userList) {
        // A participant listed twice gets one cursor, because the second search finds the first.
        if (std::ranges::find(_cursors, participant, &Cursor::participant) == _cursors.end())
            _cursors.push_back(std::make_unique<Cursor>(participant, _display));
    }
}
