/*
 * Puts the query form, a grid of found studies and a footer on one screen. Choices and fields come
 * from the base class, while this class arranges them and shows how requests stand. Progress has
 * two places: the one beside the choosers serves the groups and servers, and the one in the footer
 * serves both searches and moves, so the latest of those replaces the text before it. Paging and
 * retrieving leave the view as events, and a new page comes back through `setStudiesData`.
 */
#include "views/search/maxi/QRViewMaxi.h"

#include "objects/alerts/Alerts.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "services/help/SortService.h"
#include "views/components/GridColumns.h"
#include "views/search/FoundStudyRows.h"

namespace {

constexpr int DATE_WIDTH = 104;
constexpr int CHOOSER_WIDTH = 200;

using Column = TextColumn<FoundStudyPtr>;

} // namespace

// The columns are made while the members are still being initialised. That works because their
// functions keep `this` and read the demo flag only when a cell is shown.
QRViewMaxi::QRViewMaxi()
    : QueryFormView(TYPE), _serversLoading(new BusyIndicator), _studiesLoading(new BusyIndicator),
      _grid(new DataGrid<FoundStudyPtr>(columns()))
{
    _grid->list()->setSelectable(false);
    setContent(column({buildForm(), grow(_grid), buildFooter()})
                   ->gap(dp(Theme::SPACE_S))
                   ->padding(dp(Theme::SPACE_S)));
    // Nothing is under way yet; the state setters show the indicators when a request starts.
    _serversLoading->hide();
    _studiesLoading->hide();
}

QWidget* QRViewMaxi::buildForm()
{
    const int gap = dp(Theme::SPACE_S);
    // Upright, an empty cell keeps the two study dates on one line.
    Box* fields = grid(4, patientFields())->add(portraitOnly(new QWidget));
    fields->add(studyDateButtons())->gap(gap);
    Box* presets = grid(3, datePresets());
    Box* criteria = column({
                               fields,
                               row({grow(presets), divider(), grow(modalityBoxes())})->gap(gap),
                           })
                        ->gap(gap);
    // Upright, the fields take three columns and the presets two; sideways it is four and three.
    onOrientation([=](bool portrait) {
        fields->columns(portrait ? 3 : 4);
        presets->columns(portrait ? 2 : 3);
    });

    auto* fold = new IconButton(Icon{"expand_less"}, "Hide form");
    auto* unfold = new Button("Show form", Icon{"expand_more"}, Skins::flat);
    // Captures the widget pointers by value, since the click handlers run long after this method
    // has returned. Only the criteria fold away; the choosers and the submit button stay in reach.
    const auto setMinimized = [=](bool minimized) {
        criteria->setHidden(minimized);
        fold->setHidden(minimized);
        unfold->setHidden(!minimized);
    };
    fold->onClick([=] { setMinimized(true); });
    // Starts hidden to match the form, which starts open.
    unfold->onClick([=] { setMinimized(false); })->hide();

    Box* actions = row()->align(Align::End)->gap(gap);
    // The base class creates both choosers hidden, so the row has room for them but shows neither
    // at first.
    for (QWidget* chooser : archiveChoosers())
        actions->add(cell(chooser).width(dp(CHOOSER_WIDTH)));
    Box* progress = row({_serversLoading, grow(_serversInfo)})->align(Align::Center);
    // The progress cell takes the spare width and has a fixed height, so the row keeps its shape
    // when the text or the indicator comes and goes.
    actions->add({grow(progress).height(dp(Theme::TOUCH_TARGET)), fold, unfold, submitButton()});
    return column({criteria, actions})
        ->gap(gap)
        ->padding(dp(Theme::SPACE_M), gap + gap / 2)
        ->background(Theme::SURFACE, dp(Theme::RADIUS));
}

QWidget* QRViewMaxi::buildFooter()
{
    _pages->setIcon(Icon{"arrow_drop_down"})->setIconPlacement(Button::IconRight);
    showPageNumber();
    // The number is refreshed first, then the event is raised again from this view, so listeners
    // need not know of the page button.
    addEventListener(_pages, ViewEvent::CHANGE, this, [this](int page) {
        showPageNumber();
        dispatchEvent(this, ViewEvent::CHANGE, page);
    });
    auto* move = new Button("Retrieve", Icon{"file_download"}, Skins::primary);
    move->onClick([this] { dispatchEvent(this, ViewEvent::MOVE); });
    return row({_studiesLoading, grow(_studiesInfo), new Label("Page", Label::Muted), _pages, move})
        ->align(Align::Center)
        ->gap(dp(Theme::SPACE_S))
        ->padding(dp(Theme::SPACE_S), 0, 0, 0);
}

std::vector<GridColumn<FoundStudyPtr>> QRViewMaxi::columns() const
{
    // Makes a cell function for a field that demo mode must hide. The field and the mask are
    // copied into it, but the flag is read through `this` at each call, so a switch needs no new
    // columns.
    const auto masked = [this](auto field, Word mask) {
        return [=, this](const FoundStudyPtr& study) -> QString {
            return _demo ? mask : QString(*study.*field);
        };
    };
    const auto modalities = [](const FoundStudyPtr& study) { return study->modalities.join('/'); };
    GridColumn<FoundStudyPtr> ticks;
    ticks.width = dp(Theme::TOUCH_TARGET + Theme::SPACE_XS);
    ticks.itemRenderer = RowFactory<FoundStudyPtr>::of<TickCell>();
    // The date columns bring their own comparisons because their text starts with the month:
    // sorted as plain text, 01/15/2024 would come before 12/15/2023.
    return {
        ticks,
        Column::shared("Patient", masked(&StudyInfo::patientName, Masked::PATIENT), 6),
        Column::shared("ID", masked(&StudyInfo::patientId, Masked::NUMBER), 4),
        Column::fixed("Born", &StudyInfo::patientBirthDate, dp(DATE_WIDTH),
                      SortService::compareDateStringMMDDYYYY2),
        Column::shared("Exam", &StudyInfo::studyDescription, 7),
        Column::fixed("Date", &StudyInfo::studyDate, dp(DATE_WIDTH),
                      SortService::compareDateStringMMDDYYYY3),
        Column::shared("Type", modalities, 3),
        Column::shared("Accession", masked(&StudyInfo::accessionNumber, Masked::NUMBER), 5),
        Column::shared("Referrer", masked(&StudyInfo::referringPhysicianName, Masked::REFERRAL), 6),
    };
}

void QRViewMaxi::onCreationComplete()
{
    // The base class goes first, so that the state of a move set below is not overwritten by its
    // own set-up.
    QueryFormView::onCreationComplete();
    // Only when the last request was a move does its state belong in the footer; after any other
    // request it is left alone.
    if (const auto snapshot = data().value<QuerySnapshot>();
        snapshot.lastRequestType == QRProxyRequestType::MOVE)
        setMoveBlockState(snapshot.moveState, snapshot.moveError);
}

void QRViewMaxi::setQRetrieveBlockState(const QString& state, const QString& text)
{
    const bool isAtRest = state != QRProxyState::REQUEST && state != QRProxyState::COMPLETE;
    // An empty text keeps the former one, which becomes visible again below once the request is
    // over.
    if (isAtRest && !text.isEmpty())
        _serversInfo->setText(text);
    _serversInfo->setVisible(isAtRest);
    _serversLoading->setVisible(state == QRProxyState::REQUEST);
}

void QRViewMaxi::setStudiesBlockState(const QString& state, const std::optional<QString>& text)
{
    // No value leaves the text as it is, while an empty string would clear it.
    if (text)
        _studiesInfo->setText(*text);
    const bool isWell = state == QRProxyState::REQUEST || state == QRProxyState::COMPLETE;
    // Every state other than REQUEST and COMPLETE gets the error colour.
    _studiesInfo->setColor(isWell ? SearchColor::PLAIN : SearchColor::ERROR);
    _studiesLoading->setVisible(state == QRProxyState::REQUEST);
}

void QRViewMaxi::setMoveBlockState(const QString& state, const QString& text)
{
    // Turns an empty text into no value, so a change of state without words keeps the message on
    // display.
    setStudiesBlockState(state, text.isEmpty() ? std::nullopt : std::optional(text));
}

void QRViewMaxi::setStudiesData(const StudiesResponsePtr& page)
{
    _grid->setItems(page ? page->foundStudies() : std::vector<FoundStudyPtr>());
    // The hint is for the time before any search. An answered search with no studies leaves the
    // grid blank, because the footer's message covers that case.
    _grid->list()->setEmptyText(page ? "" : "Search results appear here");
    // Without a page the footer keeps its message and page number.
    if (!page)
        return;
    const PageMessage message(*page);
    _studiesInfo->setText(message.text)->setColor(message.color);
    // The pages must be in place before the number is refreshed, since the number is read from
    // their selected index.
    _pages->showPages(page.get());
    showPageNumber();
}

void QRViewMaxi::showPageNumber()
{
    // The index counts from zero: the first page has index 0 and shows as "1".
    _pages->setText(QString::number(_pages->pagesList->selectedIndex() + 1));
}

void QRViewMaxi::setDemo(bool demo)
{
    _demo = demo;
    // The cell functions read the flag anew, so refilling the rows is enough to mask or unmask
    // them.
    _grid->list()->refreshRows();
}

void QRViewMaxi::showAlert(const QString& text, const QString& title)
{
    // An alert raised while the view is not active is dropped, not kept for later.
    if (isActive())
        AlertManager(this).showAlert(text, title, true);
}
