/*
 * Shows the user's own sound and camera as two signs on top of their picture, where a setter
 * redraws one sign at a time. The list of the others is a view of its own: setListData gives it a
 * collection, and a pick leaves it as a CHANGE event. Its heading is counted from the list and
 * renewed when the collection reports a change.
 */
#include "views/conference/mini/ConferenceViewMini.h"

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/conference/UserNetInfo.h"
#include "views/conference/VideoDisplays.h"

using namespace Theme;

namespace {

constexpr int SIGN_SIZE = 16;
constexpr QSize TILE{160, 132};

// The caller chooses the glyph, while colour and spoken name follow from `on`: "Audio" with false
// gives the ERROR colour and "Audio is off".
void showSwitch(Picture& sign, const QString& medium, bool on, const char* glyph)
{
    sign.setArt(Icon{glyph, SIGN_SIZE, SIGN_SIZE})->setColor(on ? TEXT : ERROR);
    sign.setAccessibleName(medium + (on ? " is on" : " is off"));
}

} // namespace

ConferenceViewMini::ConferenceViewMini()
    : ConferenceView(TYPE), _audioEnabledIcon(new Picture), _videoEnabledIcon(new Picture)
{
    // The scrim keeps the signs readable whatever the video behind them shows.
    Box* signs = row({_audioEnabledIcon, _videoEnabledIcon})->background(SCRIM, dp(SPACE_XS));
    myVideoDisplay->add(cell(signs).align(Align::End, Align::Start));
    setConference(adaptive({grow(_videoG), grow(_chatG)})->gap(dp(SPACE_S))->padding(dp(SPACE_S)));
}

void ConferenceViewMini::setAudioEnabled(bool enabled)
{
    showSwitch(*_audioEnabledIcon, "Audio", enabled, enabled ? "mic" : "mic_off");
}

void ConferenceViewMini::setVideoEnabled(bool enabled)
{
    showSwitch(*_videoEnabledIcon, "Video", enabled, enabled ? "videocam" : "videocam_off");
}

UserListViewMini::UserListViewMini()
    : TypedView(TYPE), miniaturesList(new List<UserNetPtr>),
      _numUsersLabel(new Label({}, Label::Muted))
{
    setTitle("Members");
    miniaturesList->setObjectName("miniaturesList");
    miniaturesList->setListLayout({.kind = ListLayout::Tiled,
                                   .gap = dp(SPACE_XS),
                                   .rowSize = dp(TILE.height()),
                                   .tileWidth = dp(TILE.width())});
    miniaturesList->setItemRenderer<VideoTileListItemRendererV2>();
    miniaturesList->setEmptyText("Nobody else is here");
    miniaturesList->change.connect(this, [this](const UserNetPtr& participant) {
        dispatchEvent(this, ViewEvent::CHANGE, participant);
    });
    setContent(column({row({_numUsersLabel})->padding(dp(SPACE_XS)), grow(miniaturesList)})
                   ->gap(dp(SPACE_XS))
                   ->padding(dp(SPACE_S)));
}

// The collection must not be null, as its signal is connected here. The list gets it first, so
// that the count below is taken from the new rows; three rows give "Other participants: 3".
void UserListViewMini::setListData(const CollectionPtr<UserNetPtr>& participants)
{
    miniaturesList->setDataProvider(participants);
    const auto count = [this] {
        _numUsersLabel->setText(QString("Other participants: %1").arg(miniaturesList->count()));
    };
    _counting = participants->changed.connect(count);
    // Fills in the number at once, without waiting for the first change.
    count();
}
