/*
 * Two buttons whose drop-downs hold their own state: the getters read the switch, the label or the
 * list directly, and only the connected flag is kept separately. What the user does goes out as
 * events. Pressing the action button does not change its caption; that waits until setConnected is
 * called with the outcome.
 */
#include "views/conference/mini/ConferenceCallouts.h"

#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"
#include "records/ViewEvent.h"
#include "records/groups/GroupInfo.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "skins/IS.h"

namespace {

constexpr int CALLOUT_WIDTH = 220;

} // namespace

MediaInfoCalloutButton::MediaInfoCalloutButton()
    : CalloutButton(IS::settingsIcon_30x30, "Media settings"),
      _groupName(new Label(NO_GROUP, Label::Strong, Overflow::Elide)),
      _audioSw(makeSwitch("Microphone", AUDIO)), _videoSw(makeSwitch("Camera", VIDEO)),
      _actionBut(new Button)
{
    _actionBut->onClick([this] { dispatchEvent(this, ViewEvent::MODE_CHANGE); });
    _actionBut->setObjectName("actionBut");
    // The button was made bare, and this call gives it its first caption, skin and accessible
    // name.
    setConnected(false);
    setDropDown(cell(column({_groupName, _audioSw, _videoSw, _actionBut})
                         ->gap(dp(Theme::SPACE_XS))
                         ->padding(dp(Theme::SPACE_S)))
                    .width(dp(CALLOUT_WIDTH)));
}

// The medium travels as the event's info, so one CHANGE listener can tell the two switches apart.
ToggleSwitch* MediaInfoCalloutButton::makeSwitch(const QString& caption, Word medium)
{
    auto* toggle = new ToggleSwitch(caption);
    toggle->onChange([=, this](bool on) { dispatchEvent(this, ViewEvent::CHANGE, on, medium); });
    return toggle;
}

bool MediaInfoCalloutButton::streamAudio() const
{
    return _audioSw->isSelected();
}

void MediaInfoCalloutButton::setStreamAudio(bool on)
{
    _audioSw->setSelected(on);
}

bool MediaInfoCalloutButton::streamVideo() const
{
    return _videoSw->isSelected();
}

void MediaInfoCalloutButton::setStreamVideo(bool on)
{
    _videoSw->setSelected(on);
}

QString MediaInfoCalloutButton::groupName() const
{
    return _groupName->text();
}

void MediaInfoCalloutButton::setGroupName(const QString& name)
{
    _groupName->setText(name);
}

// The chain runs from left to right, so text() in the last call already returns the new caption.
void MediaInfoCalloutButton::setConnected(bool connected)
{
    _connected = connected;
    _actionBut->setText(connected ? "Disconnect" : "Connect")
        ->setSkin(connected ? Skins::danger : Skins::primary)
        ->setAccessibleName(_actionBut->text());
}

GroupModeCallout::GroupModeCallout()
    : CalloutButton(Icon{"filter_list"}, "Own or shared sessions"), _list(new List<QString>)
{
    _list->setObjectName("groupModeList");
    // Any word but OWN would read "Shared with me", which holds because the list is given just
    // these two modes.
    _list->setLabelFunction([](const QString& mode) {
        return mode == GroupMode::OWN ? "My sessions" : "Shared with me";
    });
    _list->setItems({GroupMode::OWN, GroupMode::SHARED});
    // The drop-down is closed first, so listeners run with it already out of the way.
    _list->change.connect(this, [this](const QString& mode) {
        closeDropDown();
        dispatchEvent(this, ViewEvent::SELECTION_REQUEST, mode);
    });
    // Closes on a tap by itself, without relying on the selection to change.
    _list->itemTapped.connect(this, [this] { closeDropDown(); });
    setDropDown(cell(_list).width(dp(CALLOUT_WIDTH)));
}

QString GroupModeCallout::currentValue() const
{
    return _list->selectedItem().value_or(QString());
}

void GroupModeCallout::setCurrentValue(const QString& mode)
{
    if (GroupMode::confirmMode(mode))
        _list->setSelectedItem(mode);
}
