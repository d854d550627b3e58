/*
 * Shows a patient's other studies as a sortable list, with a status line and a note of what the
 * two screens hold. The constructor leaves the status, wait and list groups hidden; setQROperation
 * then decides between wait and list, and setStatusString governs the status line independently.
 * The list reads _studyList, so new studies and a new sort reach it through that collection. The
 * two layouts differ in the row factories they pass.
 */
#include "views/reports/RelevantPriorsViews.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/search/QRetrieveData.h"
#include "services/help/SortField.h"
#include "views/core/Notices.h"
#include "views/reports/PriorList.h"
#include "views/reports/RPListRenderers.h"

#include <QPainter>

namespace {

constexpr Word BY_DATE{"date"};
constexpr Word BY_MODALITY{"modality"};

using Rows = RowFactory<StudyPtr>;

// Draws the glyph in a strip of touch-target height at the top and centres the text in what is
// left below, so that the two do not overlap.
void drawMoveNotice(QPainter& painter, const QRectF& box, const QColor&)
{
    const int margin = dp(Theme::SPACE_M);
    const QRectF inner = box.adjusted(margin, margin, -margin, -margin);
    const QRectF sign(inner.topLeft(), QSizeF(inner.width(), dp(Theme::TOUCH_TARGET)));
    paintPanel(painter, box, dp(Theme::RADIUS), Theme::RAISED);
    Theme::drawGlyph(painter, sign, "cloud_download", Theme::accent());
    painter.setFont(Theme::font());
    painter.setPen(Theme::TEXT);
    painter.drawText(inner.adjusted(0, sign.height(), 0, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     "The exam is on its way.\nIts images will load by themselves.");
}

// Studies of the same modality are ordered by description.
int byModality(const StudyPtr& first, const StudyPtr& second)
{
    const int order = compareTexts(first->modality, second->modality);
    return order != 0 ? order : compareTexts(first->studyDescription, second->studyDescription);
}

} // namespace

constexpr Art RelevantPriorsView::WARN_IMG{drawMoveNotice, 300, 150};

RelevantPriorsView::RelevantPriorsView(Word type, Rows rows, Rows maskedRows)
    : TypedView(type), _rows(std::move(rows)), _maskedRows(std::move(maskedRows)),
      _studyList(makeCollection<StudyPtr>()), _rpList(PriorList::make("rpList")),
      _screensLabel(new Label({}, Label::Muted, Overflow::Wrap)),
      _statusLabel(Notices::message("statusLabel")),
      _statusGroup(column({_statusLabel})->padding(dp(Theme::SPACE_S))->background(Theme::RAISED)),
      _loadingGroup(Notices::page(Notices::busy("Please wait..."))->named("loadingGroup"))
{
    setTitle("Comparisons");
    _rpList->setItemRenderer(_rows);
    _rpList->setEmptyText("No studies to show");
    _rpList->setDataProvider(_studyList);
    _sortButtonGroup.setSelectedValue(BY_DATE);
    // The first choice is made before the handler is attached, so applySort is called by hand once
    // to sort by date from the start.
    _sortButtonGroup.onChange([this](const QString&) { applySort(); });
    applySort();

    _screensLabel->setObjectName("screensLabel");
    Box* sortChoice = row({new Label("Sort by", Label::Muted),
                           _sortButtonGroup.add("Date", BY_DATE, Skins::segment),
                           _sortButtonGroup.add("Modality", BY_MODALITY, Skins::segment)})
                          ->gap(dp(Theme::SPACE_S));
    Box* heading = adaptive({grow(_screensLabel), sortChoice})
                       ->gap(dp(Theme::SPACE_S))
                       ->padding(dp(Theme::SPACE_M), 0);
    _relevantPriorGroup = PriorList::page(column({heading, grow(_rpList)})->gap(dp(Theme::SPACE_S)))
                              ->named("relevantPriorGroup");
    setContent(column({_statusGroup->hidden(),
                       grow(stack({_loadingGroup->hidden(), _relevantPriorGroup->hidden()}))}));
}

void RelevantPriorsView::setStudyList(const StudyList& studies)
{
    // The index is taken before the source is replaced and put back after it. It marks a position
    // and not a study: if a new study sorts in above, another one is selected.
    const int selected = _rpList->selectedIndex();
    _studyList->setSource(studies);
    _rpList->setSelectedIndex(selected);
}

void RelevantPriorsView::applySort()
{
    using Field = services::data::SortField<StudyPtr>;
    if (_sortButtonGroup.selectedValue() == BY_MODALITY)
        _studyList->setSort(byModality);
    else
        _studyList->setSort(
            Field(&StudyInfo::studyDate, true, Field::dateStringMMDDYYYYFormattedCompare));
}

void RelevantPriorsView::setSelectedStudyKey0(StudyPtr study)
{
    _selectedStudyKey0 = std::move(study);
    showSelectedStudies();
}

void RelevantPriorsView::setSelectedStudyKey1(StudyPtr study)
{
    _selectedStudyKey1 = std::move(study);
    showSelectedStudies();
}

void RelevantPriorsView::showSelectedStudies()
{
    // A null study reads "empty", so the note has two lines even when only one screen is in use.
    const auto describe = [](const StudyPtr& study) {
        return study ? PriorList::joined({study->studyDescription, PriorList::dateOf(*study)})
                     : QString("empty");
    };
    _screensLabel->setText("Screen 1: " + describe(_selectedStudyKey0) +
                           "\nScreen 2: " + describe(_selectedStudyKey1));
}

// Waiting goes before the list: FIND_STUDIES in the state REQUEST shows only the wait, and in
// another state only the list. A request type outside the three named here shows neither once the
// waiting is over.
void RelevantPriorsView::setQROperation(const QString& requestType, const QString& state)
{
    using namespace QRProxyRequestType;
    const bool isWaiting = state == QRProxyState::REQUEST;
    const bool hasList =
        requestType == FIND_STUDIES || requestType == GET_PAGE || requestType == MOVE;
    _loadingGroup->setVisible(isWaiting);
    _relevantPriorGroup->setVisible(!isWaiting && hasList);
}

void RelevantPriorsView::setStatusString(const QString& text, const QString& status)
{
    _statusLabel->setText(text)->setColor(status == Status::WARNING ? Theme::WARNING
                                          : status == Status::ERROR ? Theme::ERROR
                                                                    : Theme::TEXT);
    // An empty text takes the whole line away, so this is also how a message is cleared.
    _statusGroup->setVisible(!text.isEmpty());
}

void RelevantPriorsView::setDemo(bool demo)
{
    // exchange returns the former value, so the row factory is replaced only when the mode really
    // changes.
    if (std::exchange(_isDemo, demo) != demo)
        _rpList->setItemRenderer(demo ? _maskedRows : _rows);
}

RelevantPriorsViewMaxi::RelevantPriorsViewMaxi()
    : RelevantPriorsView(TYPE, Rows::of<RPListRenderer>(), Rows::of<RPListRendererDemo>())
{
}

RelevantPriorsViewMini::RelevantPriorsViewMini()
    : RelevantPriorsView(TYPE, Rows::of<RPListMiniRenderer>(), Rows::of<RPListMiniRendererDemo>())
{
}
