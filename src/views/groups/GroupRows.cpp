/*
 * Shows a group as a title over a detail line, with its buttons beside them. showItem copies the
 * current group into the labels, and the button handlers ask for item() when pressed, so a row can
 * be given one group after another. Selection is shown apart from that: the wide row recolours its
 * labels in stateChanged, the older one picks its background while painting. Both rows share the
 * helpers for wording and layout.
 */
#include "views/groups/GroupRows.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/sharing/SelectUserListItem.h"
#include "services/graphic/Color.h"
#include "skins/IS.h"
#include "skins/VectorArt.h"

namespace {

// Used both as extra bottom padding and as the gap under the painted band. The two must match, or
// the contents no longer sit centred on the band.
constexpr int GAP_BELOW_BAND = 6;
constexpr QRgb SELECTED_DETAIL = 0xDDDDDD;

// Only 1 takes the singular: 0 gives "0 users", 1 gives "1 user".
QString counted(std::size_t count, const char* one, const char* many)
{
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

// A group with an owner shows that owner's name. Without one it shows its size: two users and one
// study give "2 users · 1 study".
QString describe(const GroupInfo& group)
{
    if (const UserPtr& owner = group.owner)
        return displayName(*owner);
    return counted(group.userList.size(), "user", "users") + " · " +
           counted(group.studyList.size(), "study", "studies");
}

Box* groupLine(const Widgets& items, int bottomGap)
{
    const int space = dp(Theme::SPACE_S);
    return row(items)->align(Align::Center)->padding(space, space, space, space + bottomGap);
}

QWidget* texts(Label* title, Label* detail)
{
    return grow(column({title, detail})->padding(dp(Theme::SPACE_S), 0));
}

} // namespace

GroupListItemRendererMaxi2::GroupListItemRendererMaxi2(bool hasPicture)
    : _titleLabel(new Label({}, Label::Strong, Overflow::Wrap)),
      _detailLabel(new Label({}, Label::Muted, Overflow::Elide)),
      _editButton(new IconButton(IS::editIcon_30x30, "Edit")),
      _removeButton(new IconButton(IS::deleteIcon_30x30, "Delete"))
{
    _editButton->onClick([this] { bubbleEvent(this, ViewEvent::EDIT_GROUP, item()); });
    _removeButton->onClick([this] { bubbleEvent(this, ViewEvent::DELETE_GROUP, item()); });
    Button* connectButton = (new Button("Join", Skins::primary))->onClick([this] {
        // Held before tapped(), because a listener to the selection event might give this row
        // another item. The join then still concerns the group that was pressed, and the selection
        // request goes out ahead of it.
        const GroupPtr group = item();
        tapped();
        bubbleEvent(this, ViewEvent::CONNECT_TO_GROUP, group);
    });
    Picture* picture = hasPicture ? (new Picture(Icon{"groups"}))->setColor(Theme::MUTED) : nullptr;
    fill(this, groupLine({picture, texts(_titleLabel, _detailLabel), _editButton, _removeButton,
                          connectButton},
                         dp(GAP_BELOW_BAND)));
}

void GroupListItemRendererMaxi2::showItem()
{
    _titleLabel->setText(item()->title);
    _detailLabel->setText(describe(*item()));
    // Set for every item in both directions, since a row that hid its buttons for one group may
    // show an editable one next.
    setShown(_editButton, item()->editable);
    setShown(_removeButton, item()->editable);
}

void GroupListItemRendererMaxi2::tapped()
{
    bubbleEvent(this, ViewEvent::SELECTION_REQUEST, item());
}

// The colours depend on the selection and not on the item, which is why showItem leaves them
// alone.
void GroupListItemRendererMaxi2::stateChanged()
{
    _titleLabel->setColor(isSelected() ? QColor(Color::WHITE) : Theme::TEXT);
    _detailLabel->setColor(isSelected() ? QColor(SELECTED_DETAIL) : Theme::MUTED);
}

void GroupListItemRendererMaxi2::drawBackgroundService(QPainter& painter,
                                                       std::optional<QColor> color, const QColor&)
{
    // The band stops short of the row's lower edge by the same gap that the constructor added as
    // padding.
    drawFadingBand(painter, color, dp(GAP_BELOW_BAND));
}

GroupListItemRendererMiniV2::GroupListItemRendererMiniV2()
    : _titleLabel(new Label({}, Label::Strong, Overflow::Wrap)),
      _detailLabel(new Label({}, Label::Muted, Overflow::Elide))
{
    // Raises the connecting event alone, with no selection request before it as in the wide row.
    Button* connectBut = (new IconButton(Icon{"videocam"}, "Join"))->onClick([this] {
        bubbleEvent(this, ViewEvent::CONNECTING_TO_SERVER, item());
    });
    // No gap is needed below, because drawBackground fills the whole rectangle.
    fill(this, groupLine({texts(_titleLabel, _detailLabel), connectBut}, 0));
}

void GroupListItemRendererMiniV2::showItem()
{
    _titleLabel->setText(item()->title);
    _detailLabel->setText(describe(*item()));
}

void GroupListItemRendererMiniV2::tapped()
{
    // Carries just the id, while the join button above sends the group itself.
    bubbleEvent(this, ViewEvent::SELECTION_REQUEST, item()->id);
}

void GroupListItemRendererMiniV2::drawBackground(QPainter& painter)
{
    (isSelected() ? ListItemSelected40x20 : ListItemNormal40x20).paint(painter, rect());
}
