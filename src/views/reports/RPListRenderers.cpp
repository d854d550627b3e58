/*
 * Builds a row of the comparisons list and turns its study's state into one visible action. The
 * constructor lays out the parts once; showItem then refills the texts and picks the button or the
 * busy sign from the study's flags and loading status. The buttons do not change the study here:
 * they bubble a ViewEvent that carries the study or its node id. The wide and the compact row
 * differ in layout and in what a tap sends.
 */
#include "views/reports/RPListRenderers.h"

#include "platform/base/Convert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/help/TService.h"
#include "skins/ButtonSkins.h"
#include "skins/MiniatureService.h"
#include "views/core/Masked.h"
#include "views/reports/PriorList.h"

namespace {

constexpr int THUMB_SIZE = 64;
constexpr int B_P = 6;
constexpr int ACTION_WIDTH = 111;
constexpr int BUSY_SIZE = 18;
constexpr QColor BEING_VIEWED{0xFF, 0xFF, 0x8B};

Label* beingViewedLabel()
{
    Label* label = (new Label({}, Label::Caption, Overflow::Wrap))->setColor(BEING_VIEWED);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->setObjectName("isSelectedLabel");
    return label;
}

} // namespace

RPListRow::RPListRow(bool isCompact, bool isMasked)
    : _isMasked(isMasked), _description(new Label({}, Label::Strong, Overflow::Wrap)),
      _exam(new Label({}, Label::Small, Overflow::Wrap)),
      _patient(new Label({}, Label::Muted, Overflow::Wrap)), _isSelectedLabel(beingViewedLabel()),
      _cMoveStatusGroup(row({new BusyIndicator(BUSY_SIZE), new Label("Retrieving", Label::Muted)}))
{
    wear({.thumbnailSize = THUMB_SIZE, .bottomGap = B_P});
    // This must come before the layout below, which takes _buttonsGroup; until then it is null.
    makeButtons();
    _cMoveStatusGroup->centered()->gap(dp(Theme::SPACE_S))->named("cMoveStatusGroup");
    // The handler reads item() when it is clicked, so a row that has been given another study
    // sends the current one.
    Button* report = (new IconButton({}, "Report", HL7ReportButtonSkin4))->onClick([this] {
        bubbleEvent(this, ViewEvent::SHOW_HL7_REPORT, item());
    });
    Box* texts = column({_description, _exam, _patient, _isSelectedLabel, progressRange});
    Box* study = row({thumbnail(), grow(texts->gap(dp(Theme::SPACE_XS))->named("vCGroup"))})
                     ->gap(dp(Theme::SPACE_M))
                     ->align(Align::Center);
    Box* actions =
        row({report, cell(stack({_buttonsGroup, _cMoveStatusGroup})).width(dp(ACTION_WIDTH))})
            ->gap(dp(Theme::SPACE_S))
            ->justify(Align::End);
    Box* content = isCompact ? column({study, actions})
                             : row({grow(study), cell(actions).alignY(Align::Center)});
    const int side = dp(Theme::SPACE_M);
    const int top = dp(Theme::SPACE_S);
    fill(this, content->gap(top)->padding(side, top, side, top + bottomGap()));
}

// The four buttons share one stack, of which correctStudyFullLoadingStatus shows at most one. Load
// and Stop send the node id, the others the study itself.
void RPListRow::makeButtons()
{
    using namespace ViewEvent;
    _moveStudyButton = (new Button("Retrieve", LoadButtonSkin3))->onClick([this] {
        bubbleEvent(this, MOVE, item());
    });
    _loadFullStudyButton = (new Button("Load", LoadButtonSkin3))->onClick([this] {
        bubbleEvent(this, LOAD_FULL_STUDY, {}, item()->nodeID);
    });
    _stopLoadFullStudyButton = (new Button("Stop", StopLoadButtonSkin3))->onClick([this] {
        bubbleEvent(this, STOP_LOAD_FULL_STUDY, {}, item()->nodeID);
    });
    _viewStudyButton = (new Button("View", OpenSeriesButtonSkin3))->onClick([this] {
        bubbleEvent(this, OPEN_REQUEST, item());
    });
    _buttonsGroup =
        stack({_moveStudyButton, _loadFullStudyButton, _stopLoadFullStudyButton, _viewStudyButton})
            ->named("buttonsGroup");
}

void RPListRow::showItem()
{
    // This one comes before the check because it copes with an empty row and hides the label
    // there; the calls after the check read the study.
    correctSelectedStatus();
    if (!item())
        return;
    const StudyInfo& study = *item();
    showThumbnail(study.image, MiniatureService::getStudyMiniatureClass(study.modality));
    _description->setText(study.studyDescription);
    _exam->setText(PriorList::joined({PriorList::dateOf(study), study.modalities.join('/')}));
    _patient->setText(_isMasked ? PriorList::joined({Masked::PATIENT, Masked::NUMBER})
                                : PriorList::joined({study.patientName, study.accessionNumber}));
    const bool isLoading = study.seriesImagesStatus.get() == Status::LOADING;
    showLoading(isLoading, isLoading, study.loadedImages, study.totalImages);
    setAccessibleName(PriorList::joined({_description->text(), _exam->text()}));
    correctStudyFullLoadingStatus();
    correctCMoveStatus();
}

// The first match wins, so a study that is neither on the server nor moved offers Retrieve
// whatever its loading status says. A complete study offers View, unless it is already bound to
// TService::DEFAULT_KEY, when no button is left.
void RPListRow::correctStudyFullLoadingStatus()
{
    const StudyInfo& study = *item();
    const QString status = study.seriesImagesStatus;
    if (!study.isLoadedOnServer && !study.wasMoved)
        _buttonsGroup->showOnly(_moveStudyButton);
    else if (status == Status::LOADING)
        _buttonsGroup->showOnly(_stopLoadFullStudyButton);
    else if (status != Status::COMPLETE)
        _buttonsGroup->showOnly(_loadFullStudyButton);
    else if (study.boundKeys.contains(TService::DEFAULT_KEY))
        _buttonsGroup->showOnly(nullptr);
    else
        _buttonsGroup->showOnly(_viewStudyButton);
}

// While a moved study has not reached the server, the busy sign takes the place of the buttons;
// when both flags are set, the buttons return.
void RPListRow::correctCMoveStatus()
{
    const bool isOnServer = item()->isLoadedOnServer;
    _buttonsGroup->setVisible(item()->wasMoved == isOnServer);
    _cMoveStatusGroup->setVisible(item()->wasMoved && !isOnServer);
}

void RPListRow::correctSelectedStatus()
{
    _isSelectedLabel->setVisible(item() && item()->isSelected);
    if (!item())
        return;
    QStringList screens;
    // Keys count from zero and the label from one: the keys "0" and "1" give "Being Viewed on
    // screen 1, 2". Without keys the label names no screen.
    for (const QString& key : item()->boundKeys.get())
        screens << QString::number(textToInt(key) + 1);
    _isSelectedLabel->setText(screens.isEmpty() ? "Being Viewed"
                                                : "Being Viewed on screen " + screens.join(", "));
}

void RPListRenderer::tapped()
{
    RPListRow::tapped();
    awaitDoubleTap(Gestures::DOUBLE_TAP_MS);
}

bool RPListRenderer::doubleTapped()
{
    bubbleEvent(this, ViewEvent::MOVE, item());
    return true;
}

// The compact row waits for no second tap and asks for the selection at once.
void RPListMiniRenderer::tapped()
{
    RPListRow::tapped();
    bubbleEvent(this, ViewEvent::SELECTION_REQUEST, item());
}
