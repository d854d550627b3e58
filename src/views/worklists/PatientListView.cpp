/*
 * Runs a patient list screen: entries pass through one collection that sorts and filters them, and
 * the list shows what is left. Subclasses bring data in through setExams or setEntries, which also
 * renew the physician choices and filter again. A change of name, physician or interval ends in
 * filterList, which builds the whole filter anew from the applied names and the choosers. Taps on
 * exams, reloads and searches leave as events. On phones the filters form a panel that a toggle in
 * the action bar opens; on tablets they are a fixed bar.
 */
#include "views/worklists/PatientListView.h"

#include "objects/alerts/Alerts.h"
#include "platform/base/Clock.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "platform/ui/ViewNavigator.h"
#include "records/ViewEvent.h"
#include "records/core/AppBuild.h"
#include "records/library/StudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "services/date/TimeInterval.h"
#include "services/date/TimeService.h"
#include "views/components/ChoiceButton.h"
#include "views/worklists/WorklistParts.h"

using namespace Theme;

namespace {

constexpr int CHOOSER_WIDTH = 180;
// Share of the navigator's shorter side, so that the alert fits in both orientations: 360 gives
// 324.
constexpr double PHONE_ALERT_SHARE = 0.9;

// The label is both what the chooser shows and the key by which the order is found again, so the
// labels within one array must differ.
struct SortChoice {
    Word label;
    int (*order)(const WorklistEntryPtr&, const WorklistEntryPtr&);
};
using SortChoices = std::array<SortChoice, 4>;

constexpr SortChoices EXAM_SORTS{{
    {Word{"Patient Name"}, WorklistOrder::byPatient},
    {Word{"Date of Birth"}, WorklistOrder::youngestFirst},
    {Word{"Exam Description"}, WorklistOrder::byDescription},
    {Word{"Exam Date"}, WorklistOrder::latestExamFirst},
}};

constexpr SortChoices APPOINTMENT_SORTS{{
    {Word{"Patient Name"}, WorklistOrder::byPatient},
    {Word{"Date of Birth"}, WorklistOrder::oldestFirst},
    {Word{"Appointment Date"}, WorklistOrder::earliestExamFirst},
    {Word{"Study Description"}, WorklistOrder::byDescription},
}};

/// In the order of PatientListView::Kind.
constexpr const char* LIST_NAMES[] = {"Reviewed", "Completed", "Scheduled"};
// Indexed by Kind like the names, so both arrays must change together with the enum.
constexpr Icon LIST_ICONS[] = {Icon{"fact_check"}, Icon{"assignment_turned_in"}, Icon{"event"}};

/// The lists hold 30 days, so that interval tests nothing.
std::optional<qint64> startOf(const QString& interval)
{
    if (interval != TimeInterval::LAST_24_HOURS && interval != TimeInterval::LAST_7_DAYS)
        return std::nullopt;
    // Seven days make 168 hours, or 604,800,000 milliseconds. The start is taken from the clock at
    // each filtering and does not move on between two of them.
    const int hours = interval == TimeInterval::LAST_7_DAYS ? 7 * 24 : 24;
    return Clock::now().toMSecsSinceEpoch() -
           qint64(TimeService::convertHoursToMilliseconds(hours));
}

QString getNoPatientsFoundMessage()
{
    using namespace ApplicationBuildType;
    const QString& edition = AppBuild::buildType;
    const bool velto = edition == VELTO || edition == VELTO_CDS || edition == VELTO_TEST;
    return QString("Patient not found. Would you like to Search the %1 Database?")
        .arg(edition == KORVA ? "Merriden"
             : velto          ? "VELTO"
                              : "TaniX");
}

TextInput* nameInput(const QString& prompt)
{
    auto* input = new TextInput(prompt);
    input->focusChanged.connect(
        input, [=](bool focused) { input->setPrompt(focused ? QString() : prompt); });
    return input;
}

ChoiceButton* chooser(const QString& name, const Icon& icon, Skin skin, const QString& value,
                      bool phone)
{
    auto* button = new ChoiceButton(name, skin);
    // On the phone a chooser stands among the filter's fields and buttons, and matches them.
    button->setIcon(icon)->setFontSize(phone ? TYPE_BODY : TYPE_SMALL);
    button->showChoice()->setValue(value);
    return button;
}

} // namespace

PatientListView::PatientListView(Word type, Kind kind, Family family)
    : TypedView(type), _kind(kind), _phone(family == Mini),
      _entries(makeCollection<WorklistEntryPtr>()), _list(new List<WorklistEntryPtr>),
      _statusLine(new WorklistStatusLine(kind == Reviewed ? "Reviewed list" : ""))
{
    // The order matters: the action bar and the filters below take the choosers made here.
    makeChoosers();
    fillActionBar();

    _list->setItemRenderer<WorklistRow>(_phone, _demo);
    _list->setDataProvider(_entries);
    // Appointments cannot be selected, and an entry without a study raises nothing when tapped.
    _list->setSelectable(kind != Scheduled);
    _list->itemTapped.connect(this, [this](const WorklistEntryPtr& entry) {
        if (entry->study)
            dispatchEvent(this, ViewEvent::SELECTED, entry->study);
    });

    _filters = _phone ? makeFilterPanel()->hidden() : makeFilterBar();
    _filters->gap(dp(SPACE_S))->padding(dp(SPACE_M), dp(SPACE_S))->background(SURFACE);
    _statusLines = column({_statusLine});
    _reloadButtons = row({makeReloadButton(kind == Reviewed ? "Reload reviewed" : "Reload", {})});
    _reloadButtons->justify(Align::Center)->background(SURFACE);
    setContent(column({_filters, _statusLines, grow(_list).shrink(), divider(), _reloadButtons}));
    setListStatus({}, {});
}

void PatientListView::setDemo(bool demo)
{
    // The renderer is given the flag when it is installed, so a change needs a new one; an
    // unchanged flag spares the list that.
    if (std::exchange(_demo, demo) != demo)
        _list->setItemRenderer<WorklistRow>(_phone, demo);
}

void PatientListView::setEntries(std::vector<WorklistEntryPtr> entries,
                                 std::optional<QString> ownPhysician,
                                 const QStringList& otherPhysicians)
{
    std::vector<SelectListItem> choices{{MY_PATIENTS}, {ALL_PHYSICIANS}};
    // An empty name stands for entries without a physician and goes to the top: an empty name and
    // ADAMS give No physician, MY_PATIENTS, ALL_PHYSICIANS, ADAMS. Names equal to one of the two
    // fixed choices are left out, as they could not be told apart from them.
    for (const QString& name : otherPhysicians) {
        if (name.isEmpty())
            choices.insert(choices.begin(), {name, "No physician"});
        else if (name != MY_PATIENTS && name != ALL_PHYSICIANS)
            choices.push_back({name});
    }
    // The chosen physician may be missing from the new data; the chooser would then hold a value
    // it no longer offers, so it falls back to the user's own patients.
    if (!std::ranges::count(choices, _physicianChooser->value(), &SelectListItem::value))
        _physicianChooser->setValue(MY_PATIENTS);
    _physicianChooser->setChoices(std::move(choices));

    _ownPhysician = std::move(ownPhysician);
    _entries->setSource(std::move(entries));
    filterList();
}

void PatientListView::setExams(const StudyList& studies)
{
    std::vector<WorklistEntryPtr> entries;
    std::optional<QString> ownPhysician;
    QSet<QString> others;
    for (const StudyPtr& study : studies) {
        WorklistEntry entry = WorklistEntry::ofExam(study);
        entry.viewed = _kind == Reviewed && study->wasMoved;
        // An own exam gives the name behind MY_PATIENTS and is not added to the others; if several
        // are own, the last one counts. Exams without a physician lead to a choice of their own
        // only in the completed list.
        if (entry.isReferredByUser())
            ownPhysician = entry.physician;
        else if (_kind == Completed || !entry.physician.isEmpty())
            others << entry.physician;
        entries.push_back(std::make_shared<WorklistEntry>(std::move(entry)));
    }
    QStringList names = others.values();
    // The set has no fixed order, so sorting keeps the menu steady between reloads.
    names.sort();
    setEntries(std::move(entries), ownPhysician, names);
}

QString PatientListView::listStatus() const
{
    return _statusLine->status();
}

void PatientListView::setListStatus(const QString& status, const QString& description)
{
    _statusLine->showListStatus(status, description);
    // Says that there are no patients only once loading is complete; with another status an empty
    // list stays blank.
    _list->setEmptyText(status == Status::COMPLETE ? "No patients to show" : "");
}

// The new button sends reloadInfo with its event, which tells this source from the list's own
// reload, whose info is empty. It needs the boxes that the constructor makes last.
WorklistStatusLine* PatientListView::addSource(const QString& subject, const QString& caption,
                                               const QString& reloadInfo)
{
    auto* line = new WorklistStatusLine(subject);
    _statusLines->add(line);
    _reloadButtons->add(makeReloadButton(caption, reloadInfo));
    return line;
}

void PatientListView::makeChoosers()
{
    // On phones a choice also folds the filter panel away; on tablets setMenuOpened does nothing.
    const auto refilter = [this] {
        filterList();
        setMenuOpened(false);
    };
    _physicianChooser = chooser("Physician", Icon{"person"}, Skins::field, MY_PATIENTS, _phone);
    _physicianChooser->setOverflow(Overflow::Elide);
    _physicianChooser->chosen.connect(this, refilter);

    if (_kind != Scheduled) {
        _intervalChooser =
            chooser("Interval", Icon{"schedule"}, Skins::field, TimeInterval::LAST_30_DAYS, _phone);
        _intervalChooser->setChoices({{TimeInterval::LAST_24_HOURS, "Last 24 Hours"},
                                      {TimeInterval::LAST_7_DAYS, "Last 7 Days"},
                                      {TimeInterval::LAST_30_DAYS, "Last 30 Days"}});
        _intervalChooser->chosen.connect(this, refilter);
    }

    const SortChoices& sorts = _kind == Scheduled ? APPOINTMENT_SORTS : EXAM_SORTS;
    std::vector<SelectListItem> labels;
    for (const SortChoice& sort : sorts)
        labels.push_back({sort.label});
    _sortChooser =
        chooser("Sort", Icon{"sort"}, _phone ? Skins::field : Skins::flat, sorts[0].label, _phone);
    _sortChooser->setChoices(std::move(labels));
    // Set by hand, as the chooser gets its first value before the handler below is connected.
    _entries->setSort(sorts[0].order);
    // The handler keeps its own copy of the array. The label comes from choices made from that
    // same array, so the search finds it.
    _sortChooser->chosen.connect(this, [this, sorts](const QString& label) {
        _entries->setSort(std::ranges::find(sorts, label, [](const SortChoice& sort) {
                              return QString(sort.label);
                          })->order);
        _list->setScrollPosition(0);
        setMenuOpened(false);
    });
}

Box* PatientListView::makeNameFilter()
{
    // Typing alone changes nothing: names count once Apply or Enter has copied them into _lastName
    // and _firstName.
    const auto apply = [this] { applyNameFilter(); };
    _lastNameInput = nameInput("Last Name")->onEnter(apply);
    _firstNameInput = nameInput("First Name")->onEnter(apply);
    const auto button = [this](const QString& name, const Icon& icon) {
        return _phone ? new Button(name, icon) : new IconButton(icon, name, Skins::button);
    };
    Box* names = grid(2, {_lastNameInput, _firstNameInput})->gap(dp(SPACE_S));
    Box* buttons =
        grid(2, {button("Apply", Icon{"check"})->onClick(apply),
                 button("Clear", Icon{"close"})->onClick([this] { clearNameFilter(); })});
    const Widgets parts{grow(names).shrink(), buttons->gap(dp(SPACE_S))};
    return (_phone ? adaptive(parts) : row(parts))->gap(dp(SPACE_S));
}

Box* PatientListView::makeFilterBar()
{
    return row({grow(makeNameFilter()).shrink(), cell(_physicianChooser).width(dp(CHOOSER_WIDTH)),
                _intervalChooser});
}

Box* PatientListView::makeFilterPanel()
{
    Button* search = (new Button("Search", Icon{"search"}))->onClick([this] {
        dispatchEvent(this, ViewEvent::ADVANCED_SEARCH);
    });
    // On its side the phone has little height, so the choosers and tools share one line.
    Box* tools = adaptive(
        {grow(_physicianChooser), grow(_intervalChooser), grow(search), grow(_sortChooser)});
    return column({makeNameFilter(), tools->gap(dp(SPACE_S))});
}

void PatientListView::fillActionBar()
{
    const auto raise = [this](auto event) { return [this, event] { dispatchEvent(this, event); }; };
    // In the order of Kind, as the loop below uses the kind as index.
    const Bar::Handler openList[] = {raise(ViewEvent::OWN_STUDY_LIST),
                                     raise(ViewEvent::COMPLETED_PATIENTS),
                                     raise(ViewEvent::SCHEDULED_PATIENTS)};
    Widgets actions;
    // The tablet shows search and sort up here; the phone has both in its filter panel.
    if (!_phone) {
        actions.push_back(Bar::icon(Icon{"search"}, "Search", raise(ViewEvent::ADVANCED_SEARCH)));
        actions.push_back(_sortChooser);
    }
    for (const Kind other : {Reviewed, Completed, Scheduled}) {
        if (other == _kind)
            continue;
        actions.push_back(_phone ? Bar::icon(LIST_ICONS[other], LIST_NAMES[other], openList[other])
                                 : Bar::text(LIST_NAMES[other], openList[other]));
    }
    if (_phone) {
        _menuToggle = Bar::icon(Icon{"filter_list"}, "Filters",
                                [this] { setMenuOpened(!_menuToggle->isSelected()); });
        actions.push_back(_menuToggle);
    }
    actions.push_back(Bar::home(raise(ViewEvent::MENU)));

    setTitle(LIST_NAMES[_kind] + QString(_phone ? "" : " Patients"));
    setNavigationContent({Bar::back(raise(ViewEvent::BACK))});
    setActionContent(actions);
}

Button* PatientListView::makeReloadButton(const QString& caption, const QString& info)
{
    auto* button = new Button(caption, Icon{"refresh"}, Skins::link);
    return button->setFontSize(TYPE_SMALL)->onClick([this, info] {
        dispatchEvent(this, ViewEvent::RELOAD, {}, info);
    });
}

void PatientListView::applyNameFilter()
{
    _lastName = _lastNameInput->text();
    _firstName = _firstNameInput->text();
    filterList();
    setMenuOpened(false);
    // Asked after filterList, so the other filters count too: a patient hidden by the physician or
    // the interval leads here as well. Without a name there is nothing to search for.
    if (_entries->isEmpty() && !(_lastName.isEmpty() && _firstName.isEmpty()))
        offerArchiveSearch();
}

void PatientListView::clearNameFilter()
{
    _lastNameInput->clear();
    _firstNameInput->clear();
    // Clearing the fields alone would leave the applied names in force. On phones the panel stays
    // open, unlike after Apply.
    _lastName.clear();
    _firstName.clear();
    filterList();
}

void PatientListView::offerArchiveSearch()
{
    auto* question = new AlertPopUp("Warning", getNoPatientsFoundMessage());
    if (_phone && navigator()) {
        const int room = std::min(navigator()->width(), navigator()->height());
        question->setPreferredSize(int(room * PHONE_ALERT_SHARE));
    }
    question->closed.connect(this, [this](const PopUpResult& result) {
        // Only a result of true starts the search, which uses the applied names and not what the
        // fields hold by then.
        if (!result.is(true))
            return;
        const auto query = std::make_shared<QRetrieveData>();
        query->patientLastName = _lastName;
        query->patientFirstName = _firstName;
        dispatchEvent(this, ViewEvent::ADVANCED_SEARCH, query);
    });
    question->open(this, true);
}

void PatientListView::filterList()
{
    // These are lowered copies; the members keep the typed case for the query in
    // offerArchiveSearch.
    WorklistFilter filter{_lastName.toLower(), _firstName.toLower()};
    const QString& physician = _physicianChooser->value();
    // ALL_PHYSICIANS leaves the physician unset, and so does MY_PATIENTS while _ownPhysician is
    // unset.
    if (physician != ALL_PHYSICIANS)
        filter.physician = physician == MY_PATIENTS ? _ownPhysician : physician;
    if (_intervalChooser)
        filter.since = startOf(_intervalChooser->value());
    _entries->setFilter(filter);
}

void PatientListView::setMenuOpened(bool opened)
{
    // Tablets have no _menuToggle and keep their filter bar shown.
    if (!_phone)
        return;
    // Hiding a focused field would hand the keyboard on to the next control.
    if (!opened)
        window()->setFocus();
    _menuToggle->setSelected(opened);
    setShown(_filters, opened);
}
