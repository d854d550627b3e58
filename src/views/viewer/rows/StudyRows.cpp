/*
 * Shows one study as a row of two pages, the study and a question about deleting it, and turns
 * taps, buttons and swipes into bubbling events. The constructors of the subclasses lay out the
 * shared labels and hand the page to setStudyPage, which builds the scroller; a row must not be
 * given a study before that. showItem then fills the labels, swaps the status button and corrects
 * the page. Which page is open is kept in the study, so it follows the study and not the row.
 */
#include "views/viewer/rows/StudyRows.h"

#include "platform/ui/Button.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Theme.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "skins/ButtonSkins.h"
#include "skins/ListSkins.h"
#include "skins/MiniatureService.h"
#include "views/components/Scroller.h"
#include "views/core/Masked.h"
#include "views/search/StatusReportBlock.h"

using namespace ViewEvent;

namespace {

/// How far a swipe must go, in parts of the row's width, to change the page.
constexpr double SWIPE_TO_OPEN = 0.15;
// An open delete page stands at 1.0, and at or above this share it stays open: at a width of 400,
// a swipe back to 350 (0.875) leaves it, one to 320 (0.8) closes it.
constexpr double SWIPE_TO_CLOSE = 0.85;
constexpr int TABLET_THUMBNAIL = 80;
constexpr int PHONE_THUMBNAIL = 64;

Look CollaborationButtonSkin(const ControlState& state)
{
    Look look = ShareButtonSkin2(state);
    look.icon = Icon{"groups"};
    return look;
}

// Null counts as not own, because the showItem of the subclasses asks even when StudyRow::showItem
// has returned early for an empty row.
bool isOwn(const StudyPtr& study)
{
    return study && study->ownership.get() == Ownership::OWN;
}

} // namespace

QString noStudiesText(const QString& dataMode)
{
    return dataMode == DataMode::OWN_MODE      ? "No own exams"
           : dataMode == DataMode::SHARED_MODE ? "No exams shared"
                                               : "No exams";
}

StudyRow::StudyRow(bool anonymous, int thumbnailSize, const ButtonStyle& buttons)
    : nameLabel(makeText("patientName", Label::Strong)), examLabel(makeText("exam", Label::Small)),
      accessionLabel(makeText("accession", Label::Muted)),
      dateLabel(makeText("studyDate", Label::Muted)),
      loadingInfoLabel(makeText("loadingInfoLabel", Label::Caption)),
      ownershipLabel(makeText("ownershipLabel", Label::Caption)), buttonsGroup(row()->centered()),
      _anonymous(anonymous), _buttons(buttons)
{
    wear({thumbnailSize});
}

void StudyRow::setStudyPage(Box* page)
{
    page->align(Align::Center)->padding(dp(Theme::SPACE_S));
    // Two columns of one page each put the delete page at a scroll position equal to the row's
    // width, the value that slideTo and correctDeletePage use.
    auto* scroller = new components::Scroller(grid(2, {page, buildDeletePage()}), Qt::Horizontal);
    scroller->setThrowEnabled(false);
    scroller->setOvershootEnabled(false);
    scroller->setScrollerSkin(Skins::AlwaysInvisibleScrollerSkin());
    scroller->setPageCount(2);
    scroller->dragEnded.connect(this, [this] { onScrollerTouchEnd(); });
    fill(this, _scroller = scroller);
}

QWidget* StudyRow::buildDeletePage()
{
    _deleteQuestion = makeText("deleteQuestion", Label::Small);
    Button* yesButton = requestButton("Delete", Skins::danger, DELETE_STUDY)->setText("Delete");
    Button* cancel = (new Button("Cancel"))->onClick([this] { slideTo(false); });
    return row({grow(column({makeText("deleteTitle", Label::Strong)->setText("Delete study?"),
                             _deleteQuestion})),
                cancel, yesButton})
        ->align(Align::Center)
        ->gap(dp(Theme::SPACE_S))
        ->padding(dp(Theme::SPACE_M), 0);
}

Button* StudyRow::requestButton(const QString& name, Skin skin, Event<StudyPtr> event)
{
    // The item is read on the click, not when the button is built, so the button serves whatever
    // study the row then holds.
    return makeButton(name, skin, [this, event] {
        if (item())
            bubbleEvent(this, event, item());
    });
}

void StudyRow::showItem()
{
    if (!item())
        return;
    showFacts(*item());
    correctStudyFullLoadingStatus();
    correctDeletePage();
}

void StudyRow::showFacts(const StudyInfo& study)
{
    nameLabel->setText(_anonymous ? Masked::PATIENT : study.patientName.get());
    // Taken from the label, not from the study, so that an anonymous row masks the name on the
    // delete page too.
    _deleteQuestion->setText(nameLabel->text());
    accessionLabel->setText(_anonymous ? Masked::NUMBER : study.accessionNumber.get());
    dateLabel->setText(study.studyDate);
    QStringList exam{study.modality, study.studyDescription};
    // Removes empty parts so that no separator is left over: modality CT without a description
    // gives just CT.
    exam.removeAll(QString());
    examLabel->setText(exam.join("  ·  "));
    // The text follows the study's own status, whereas the button follows seriesImagesStatus, so
    // the two can differ.
    loadingInfoLabel->setText(
        study.status.get() == Status::COMPLETE
            ? QString("Images: %1/%2").arg(study.loadedImages.get()).arg(study.totalImages.get())
            : "Preview status: " + study.loadingInfo.get());
    showThumbnail(study.image, MiniatureService::getStudyMiniatureClass(study.modality));
    showLoading(!study.isLoadedOnServer, study.seriesImagesStatus.get() == Status::LOADING,
                study.loadedImages, study.totalImages);
}

// A new button for each status, so that a press on "Stop" cannot end as a click on "View".
void StudyRow::correctStudyFullLoadingStatus()
{
    // offersImages may be asked only after showItem's null check, since the phone's version
    // dereferences the item. An empty status means no button.
    const QString status = offersImages() ? item()->seriesImagesStatus.get() : QString();
    // Stores the new status before comparing, as makeStatusButton reads it from _buttonStatus.
    // With an unchanged status the button stays, so mere progress does not replace it during a
    // press.
    if (std::exchange(_buttonStatus, status) == status)
        return;
    buttonsGroup->clear();
    if (!status.isEmpty()) {
        buttonsGroup->add(
            cell(makeStatusButton()).size(dp(_buttons.size.width()), dp(_buttons.size.height())));
    }
}

Button* StudyRow::makeStatusButton()
{
    // Complete offers the view and loading the stop; every other status falls through to the load
    // button, so loading can be asked for again.
    if (_buttonStatus == Status::COMPLETE)
        return makeButton("View study", _buttons.view, [this] { requestOpening(); });
    if (_buttonStatus == Status::LOADING) {
        return makeButton("Stop loading", _buttons.stop,
                          [this] { bubbleEvent(this, STOP_LOAD_FULL_STUDY, {}, item()->nodeID); });
    }
    return makeButton("Load study", _buttons.load, [this] {
        // Copied first, so that the load request still names this study if the selection changes
        // the row's item.
        const QString nodeID = item()->nodeID;
        requestSelection();
        bubbleEvent(this, LOAD_FULL_STUDY, {}, nodeID);
    });
}

void StudyRow::correctDeletePage()
{
    // Arriving images must not pull the page from under the finger.
    if (!_scroller->isDragging())
        _scroller->setScrollPosition(item()->deletePageShown ? width() : 0);
}

void StudyRow::resizeEvent(QResizeEvent* event)
{
    BrowsingRow::resizeEvent(event);
    // A row that is just being shown has its size before its scroller has.
    callLater(this, [this] {
        if (item() && !_scroller->isAnimating())
            correctDeletePage();
    });
}

void StudyRow::onScrollerTouchEnd()
{
    if (!item())
        return;
    // The position as a share of the width. From the study page, with a width of 400, a release at
    // 80 gives 0.2 and opens the delete page; at 40 it is 0.1 and the row slides back.
    const double swiped = _scroller->scrollPosition() / _scroller->width();
    slideTo(item()->deletePageShown ? swiped >= SWIPE_TO_CLOSE : swiped > SWIPE_TO_OPEN);
}

void StudyRow::slideTo(bool deletePage)
{
    if (!item())
        return;
    // Stored before the slide starts, so that a showItem or resize in the meantime aims for the
    // same page.
    item()->deletePageShown = deletePage;
    _scroller->animateTo(deletePage ? width() : 0);
}

StudyListMaxiRenderer::StudyListMaxiRenderer(bool anonymous)
    : StudyRow(anonymous, TABLET_THUMBNAIL,
               {LoadButtonSkin3, StopLoadButtonSkin3, OpenSeriesButtonSkin3, {111, 28}})
{
    const int gap = dp(Theme::SPACE_XS);
    Box* buttons =
        row({requestButton("Collaborate", CollaborationButtonSkin, COLLABORATION),
             requestButton("Show report", HL7ReportButtonSkin4, SHOW_HL7_REPORT),
             requestButton("Share study", ShareButtonSkin2, SHARE_REQUEST), buttonsGroup});
    setStudyPage(
        row({thumbnail(), grow(column({nameLabel, examLabel, ownershipLabel})->gap(gap), 5),
             grow(column({accessionLabel, dateLabel, loadingInfoLabel, progressRange})->gap(gap),
                  3),
             buttons->align(Align::Center)->gap(dp(Theme::SPACE_S))})
            ->gap(dp(Theme::SPACE_M)));
}

void StudyListMaxiRenderer::showItem()
{
    StudyRow::showItem();
    ownershipLabel->setText(isOwn(item()) ? "Ownership: mine" : "Ownership:");
}

void StudyListMaxiRenderer::tapped()
{
    if (item())
        requestSelection();
}

// Names the study by its node ID and the type STUDY, where the phone's row sends the study itself.
// The item must not be null.
void StudyListMaxiRenderer::requestSelection()
{
    bubbleEvent(this, SELECTION_REQUEST, SelectDICOMDataCommandInfo(item()->nodeID),
                SelectionRequestType::STUDY);
}

void StudyListMaxiRenderer::requestOpening()
{
    bubbleEvent(this, OPEN_REQUEST, SelectDICOMDataCommandInfo(item()->nodeID),
                SelectionRequestType::STUDY);
}

StudyListMiniRenderer::StudyListMiniRenderer(bool anonymous)
    : StudyRow(anonymous, PHONE_THUMBNAIL,
               {LoadButtonSkinn, StopLoadButtonSkin, OpenSeriesButtonSkin, {40, 40}}),
      _statusReportGroup(column())
{
    const int gap = dp(Theme::SPACE_XS);
    thumbnail()->setAttribute(Qt::WA_NoMousePropagation);
    Box* facts =
        column({nameLabel, examLabel, row({dateLabel, grow(accessionLabel)})->gap(3 * gap),
                row({grow(loadingInfoLabel), ownershipLabel}), progressRange, _statusReportGroup});
    Box* buttons =
        column({requestButton("Show report", HL7ReportButtonSkin4, SHOW_HL7_REPORT), buttonsGroup});
    setStudyPage(row({thumbnail(), grow(facts->gap(gap / 2)), buttons->gap(gap)})->gap(3 * gap));
}

void StudyListMiniRenderer::showItem()
{
    StudyRow::showItem();
    ownershipLabel->setText(isOwn(item()) ? "mine" : "");
}

void StudyListMiniRenderer::addStatusReportBlock()
{
    if (!_statusReportGroup->items().empty())
        return;
    auto* block = new StatusReportBlock;
    addEventListener(block, REPEAT, this, [this] {
        // Passes the block's request on with the study. While a tap still waits for a possible
        // second one, the request is dropped.
        if (item() && !isTapPending())
            bubbleEvent(this, REPEAT, item());
    });
    _statusReportGroup->add(block);
}

void StudyListMiniRenderer::removeStatusReportBlock()
{
    _statusReportGroup->clear();
}

bool StudyListMiniRenderer::doubleTapped()
{
    // Sharing by double tap is for editable studies; false reports that nothing was asked for.
    if (!item() || !item()->editable)
        return false;
    bubbleEvent(this, SHARE_REQUEST, item());
    return true;
}

void StudyListMiniRenderer::requestSelection()
{
    if (item())
        bubbleEvent(this, SELECTION_REQUEST, item());
}

void StudyListMiniRenderer::requestOpening()
{
    bubbleEvent(this, OPEN_REQUEST, item());
}
