/*
 * Lays the study bar, the videos and the media buttons in one column beside the chat, and turns
 * clicks and picks into view events. The study, the user type and the demo flag are each stored by
 * a setter and then drawn together by showStudy, so they may arrive in any order. The participants
 * wait in the drop-down button, which hands them to its list when it is activated and takes them
 * away when the callout closes. The picked row is therefore kept as an index outside the list.
 */
#include "views/conference/maxi/ConferenceViewMaxi.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/conference/UserNetInfo.h"
#include "records/library/StudyInfo.h"
#include "skins/IS.h"
#include "views/conference/VideoDisplays.h"

using namespace Theme;

namespace {

// Unscaled units; dp is applied where the list and its cell are sized.
constexpr QSize TILE{200, 150};
constexpr int TILES_IN_SIGHT = 3;

Label* warning(const QString& name, const QString& text)
{
    Label* label = (new Label(text, Label::Small, Overflow::Wrap))->setColor(WARNING);
    label->setObjectName(name);
    return label;
}

} // namespace

RemoteUserListCallout::RemoteUserListCallout()
    : CalloutButton("Participants", Skins::button), _miniaturesList(new List<UserNetPtr>)
{
    setIcon(Icon{"group"});
    _miniaturesList->setObjectName("miniaturesList");
    // One to three rows are requested, so the tiles take up at most 3 x 150 = 450 units before
    // scaling.
    _miniaturesList->setListLayout({.rowSize = dp(TILE.height()),
                                    .requestedMinRowCount = 1,
                                    .requestedMaxRowCount = TILES_IN_SIGHT});
    _miniaturesList->setItemRenderer<VideoTileListItemRendererV2>();
    _miniaturesList->setEmptyText("Nobody else is here");
    setDropDown(cell(_miniaturesList).width(dp(TILE.width())));

    // The index is stored before the event goes out, so a handler that asks for selectedIndex()
    // gets the new row.
    _miniaturesList->change.connect(this, [this](const UserNetPtr& participant) {
        _selectedIndex = _miniaturesList->selectedIndex();
        bubbleEvent(this, ViewEvent::CHANGE, participant);
    });
    _miniaturesList->itemTapped.connect(this, [this] { closeDropDown(); });
    // Without its data the list has no rows, so no live tile outlasts the open callout.
    callout()->closed.connect(this, [this] { _miniaturesList->setDataProvider(nullptr); });
}

// Data goes in before the index, because an index needs rows to point at, and both are in place
// before the base class handles the press.
void RemoteUserListCallout::activate()
{
    _miniaturesList->setDataProvider(_participants);
    _miniaturesList->setSelectedIndex(_selectedIndex);
    CalloutButton::activate();
}

// Only stores the collection; the list receives it at the next activate().
void RemoteUserListCallout::setDataProvider(CollectionPtr<UserNetPtr> participants)
{
    _participants = std::move(participants);
}

// The stored copy is what activate() applies again after the list has been emptied and refilled.
void RemoteUserListCallout::setSelectedIndex(int index)
{
    _selectedIndex = index;
    _miniaturesList->setSelectedIndex(index);
}

ConferenceViewMaxi::ConferenceViewMaxi()
    : ConferenceView(TYPE), _remoteUsersCallout(new RemoteUserListCallout),
      _studyLabel(new Label({}, Label::Muted, Overflow::Elide)),
      _patientLabel(new Label({}, Label::Strong, Overflow::Elide)),
      _studyWarningLabel(warning("studyWarningLabel", "No study is being shown yet.")),
      _superUserWarningLabel(warning("superUserWarningLabel", "The presenter is not connected."))
{
    // buildControls also assigns the four media buttons, which setAudioEnabled and setVideoEnabled
    // use without a null check.
    Box* meeting = column({buildStudyBar(), grow(_videoG), buildControls()})->gap(dp(SPACE_M));
    setConference(
        adaptive({grow(meeting, 70), grow(_chatG, 30)})->gap(dp(SPACE_M))->padding(dp(SPACE_M)));
    onOrientation([this](bool portrait) {
        _remoteUsersCallout->callout()->setSide(portrait ? Callout::Above : Callout::Below);
    });
    // Draws the starting state: both lines end in "---" and the study warning is visible.
    showStudy();
}

// The event is captured by value, since the parameter is gone by the time of a click.
Button* ConferenceViewMaxi::button(const QString& caption, const Icon& icon, Skin skin,
                                   Event<> event)
{
    return (new Button(caption, icon, skin))->onClick([=, this] { dispatchEvent(this, event); });
}

QWidget* ConferenceViewMaxi::buildStudyBar()
{
    Button* toViewer =
        button("Go to Viewer", IS::viewerIcon_39x39, Skins::primary, ViewEvent::GO_TO_VIEWER);
    return row({grow(
                    column({_patientLabel, _studyLabel, _superUserWarningLabel, _studyWarningLabel})
                        ->gap(dp(SPACE_XS))),
                cell(toViewer).alignY(Align::Start)})
        ->gap(dp(SPACE_M));
}

QWidget* ConferenceViewMaxi::buildControls()
{
    using namespace ViewEvent;
    return row({_enableAudioButton =
                    button("Unmute", IS::audioOffIcon_30x30, Skins::danger, ENABLE_AUDIO),
                _disableAudioButton =
                    button("Mute", IS::audioOnIcon_30x30, Skins::button, DISABLE_AUDIO),
                _enableVideoButton =
                    button("Start Video", IS::videoOffIcon_30x30, Skins::danger, ENABLE_VIDEO),
                _disableVideoButton =
                    button("Stop Video", IS::videoOnIcon_30x30, Skins::button, DISABLE_VIDEO),
                stretch(), _remoteUsersCallout})
        ->gap(dp(SPACE_S));
}

// The two buttons swap places: with sound on, "Mute" is visible and "Unmute" is hidden.
void ConferenceViewMaxi::setAudioEnabled(bool enabled)
{
    _enableAudioButton->setVisible(!enabled);
    _disableAudioButton->setVisible(enabled);
}

void ConferenceViewMaxi::setVideoEnabled(bool enabled)
{
    _enableVideoButton->setVisible(!enabled);
    _disableVideoButton->setVisible(enabled);
}

void ConferenceViewMaxi::setRemoteUserList(CollectionPtr<UserNetPtr> participants)
{
    _remoteUsersCallout->setDataProvider(std::move(participants));
}

void ConferenceViewMaxi::setSuperUserIsNotConnected(bool missing)
{
    _superUserWarningLabel->setVisible(missing);
}

void ConferenceViewMaxi::setStudy(const StudyPtr& study)
{
    _study = study;
    showStudy();
}

// Any word other than SUPER_USER, an empty one included, counts as not presenting.
void ConferenceViewMaxi::setUserType(const QString& type)
{
    _presenting = type == UserType::SUPER_USER;
    showStudy();
}

void ConferenceViewMaxi::setDemo(bool demo)
{
    _demo = demo;
    showStudy();
}

// Demo mode replaces the whole patient line, prefix included, even without a study. The missing
// study is pointed out only to those who are not presenting, so a presenter with no study sees
// "Study: ---" and no warning.
void ConferenceViewMaxi::showStudy()
{
    const QString patient = "Patient: " + (_study ? _study->patientName.get() : "---");
    _patientLabel->setText(_demo ? "Demo, Patient" : patient);
    _studyLabel->setText("Study: " + (_study ? _study->studyDescription.get() : "---"));
    _studyWarningLabel->setVisible(!_presenting && !_study);
}
