/*
 * Builds the simple search screen as a stack of panels, of which the status picks one: form, wait,
 * results or failure. The view does no searching; it raises SUBMIT and is then driven through
 * `setSearchStatus`, `setSearchListData` and `setFoundCount`. Studies pass through a sorted
 * collection that the list displays, and the sort button changes only that collection's
 * comparison. The base constructor makes the shared widgets and panels, after which a subclass
 * arranges the fields and must call `setForm`.
 */
#include "views/search/SimpleSearchView.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/StudyInfo.h"
#include "views/components/ChoiceButton.h"
#include "views/core/Notices.h"
#include "views/renderers/LIRenderer.h"

namespace {

// Serves as the button's first caption and comes back whenever the date is cleared.
constexpr Word PAT_DOB_PROMT{"Date of Birth"};

template <auto field>
int alphabetical(const StudyPtr& first, const StudyPtr& second)
{
    // Unary `*` binds tighter than `.*`, so this reads the member of the study that the pointer
    // refers to.
    return (*first.*field).compare(*second.*field, Qt::CaseInsensitive);
}

// A missing date counts as the earliest, and so comes last.
template <auto field>
int latestFirst(const StudyPtr& first, const StudyPtr& second)
{
    // Gives -1, 0 or 1 without subtracting dates. If the first study is from 2020 and the second
    // from 2019, the result is 0 - 1 = -1, which puts the first one ahead; equal dates give 0.
    return int(*first.*field < *second.*field) - int(*second.*field < *first.*field);
}

// Ties a caption to its comparison. The label is also the key by which the sort button's choice is
// looked up, so labels must be distinct.
struct SortEntry {
    const char* label;
    int (*compare)(const StudyPtr&, const StudyPtr&);
};

constexpr SortEntry SORT_LIST_DATA[] = {
    {"Patient Name", alphabetical<&StudyInfo::patientName>},
    {"Date of Birth", latestFirst<&StudyInfo::patientDOB>},
    {"Exam Description", alphabetical<&StudyInfo::studyDescription>},
    {"Exam Date", latestFirst<&StudyInfo::examDate>},
};

/// The text wraps, since on a phone its end, the exam and its date, tells the rows apart.
class ResultRow : public ListRow<StudyPtr> {
public:
    // The label function comes from the view, so a row asks for its text each time it shows an
    // item and picks up the current demo setting.
    explicit ResultRow(std::function<QString(const StudyPtr&)> labelOf)
        : _labelOf(std::move(labelOf))
    {
        fill(this, row({grow(_label), (new Picture(Icon{"chevron_right"}))->setColor(Theme::MUTED)})
                       ->align(Align::Center)
                       ->gap(dp(Theme::SPACE_S))
                       ->padding(dp(Theme::SPACE_M), dp(14), dp(Theme::SPACE_S), dp(14)));
    }

    void showItem() override { _label->setText(_labelOf(item())); }

private:
    std::function<QString(const StudyPtr&)> _labelOf;
    Label* _label = new Label({}, Label::Body, Overflow::Wrap);
};

Box* section(const QString& title, const Widgets& items)
{
    return column({new Label(title, Label::Caption)})->add(items)->gap(dp(Theme::SPACE_S));
}

} // namespace

// Sets up the parts that do not depend on the layout. The text inputs already exist here, made by
// the member initialisers; the form panel does not, and arrives through `setForm`.
SimpleSearchView::SimpleSearchView(Word type)
    : TypedView(type), _birthDate(new Button(PAT_DOB_PROMT, Icon{"event"}, Skins::field)),
      _errorLabel(Notices::message("errorLabel")),
      _countLabel(new Label({}, Label::Muted, Overflow::Wrap))
{
    setTitle("Search");
    setNavigationContent({
        Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); }),
        sortButton(),
        Bar::icon(Icon{"search"}, "New search",
                  [this] { dispatchEvent(this, ViewEvent::ADVANCED_SEARCH); }),
        Bar::home([this] { dispatchEvent(this, ViewEvent::MENU); }),
    });

    _birthDate->setIconPlacement(Button::IconRight)->onClick([this] {
        // The chooser opens at the date now held, and a cleared date comes back as the empty text,
        // which `setPatientDOB` turns into the prompt.
        _datePicker.open(_birthDate, _patientDOB,
                         [this](const QString& date) { setPatientDOB(date); });
    });
    // Gives the button its prompt colour. The qualified name makes plain that no override in a
    // subclass can run during construction.
    SimpleSearchView::setPatientDOB({});
    // The range is worked out when the choice is made, not at submission. "Any date" therefore
    // stores an interval with two empty dates, not an empty optional.
    _dateChoice.onChange(
        [this](const QString& preset) { _timeInterval = SearchDate::rangeOf(preset); });

    _list->setItemRenderer<ResultRow>([this](const StudyPtr& study) { return labelOf(study); });
    _list->setDataProvider(_sorted);
    _list->itemTapped.connect(
        this, [this](const StudyPtr& study) { dispatchEvent(this, ViewEvent::SELECTED, study); });

    // Going back to the form is just a change of status, so the fields keep what the user typed.
    auto* edit =
        (new Button("Edit Search"))->onClick([this] { setSearchStatus(QRProxyState::NONE); });
    Box* ways = row({grow(edit), grow(submitButton("Try Again"))})->gap(dp(Theme::SPACE_S));
    _countLabel->setObjectName("foundCountLabel");
    _countBar = column({_countLabel})
                    ->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S))
                    ->background(Theme::SURFACE);
    _results = column({grow(_list), _countBar});
    // The two groups are assigned while the stack is being built, so that `setSearchStatus` can
    // name them later.
    setContent(_panels = stack({
                   _results,
                   _loadingGroup = Notices::page(Notices::busy("Searching...")),
                   _errorGroup = Notices::page(Notices::failure(_errorLabel, ways)),
               }));
}

TextInput* SimpleSearchView::input(const QString& prompt)
{
    return vanishingPromptInput(prompt)->onEnter(
        [this] { dispatchEvent(this, ViewEvent::SUBMIT); });
}

QWidget* SimpleSearchView::sortButton()
{
    auto* button = new ChoiceButton(Icon{"sort"}, "Sort");
    std::vector<SelectListItem> choices;
    for (const SortEntry& entry : SORT_LIST_DATA)
        choices.push_back({entry.label});
    button->setChoices(std::move(choices));
    button->setValue(SORT_LIST_DATA[0].label);
    // The caption and the comparison must come from the same entry, or the button would name an
    // order that the list does not have.
    _sorted->setSort(SORT_LIST_DATA[0].compare);
    button->chosen.connect(this, [this](const QString& label) {
        const auto named = [&](const SortEntry& entry) { return label == entry.label; };
        // The result is used without a check against the end. That holds because the button's
        // choices are made from this very table; a choice added elsewhere would break it.
        _sorted->setSort(std::ranges::find_if(SORT_LIST_DATA, named)->compare);
    });
    return button;
}

Box* SimpleSearchView::patientFields() const
{
    return section("Patient or exam", {_lastName, _firstName, _birthDate, _mrn, _accessionNumber});
}

Widgets SimpleSearchView::dateChoices()
{
    // Each call adds another set of buttons to the same group, so a subclass calls this once.
    return SearchDate::addPresets(_dateChoice, "Any date");
}

Button* SimpleSearchView::submitButton(const QString& caption)
{
    return (new Button(caption, Skins::primary))->onClick([this] {
        dispatchEvent(this, ViewEvent::SUBMIT);
    });
}

void SimpleSearchView::setForm(QWidget* form)
{
    // The form has to be shown here: the status starts as NONE, so a later `setSearchStatus(NONE)`
    // would count as no change and show nothing.
    _panels->add(_form = form)->showOnly(form);
}

QString SimpleSearchView::labelOf(const StudyPtr& study) const
{
    if (!study)
        return {};
    // The four values go into one `arg` call, which fills all the places in a single pass. With
    // chained calls, a "%2" inside a name would be taken for a place to fill.
    return QString("%1 (%2); %3 (%4)")
        .arg(_demo ? Masked::PATIENT : study->patientName.get(),
             SearchDate::text(study->patientDOB), study->studyDescription.get(),
             SearchDate::text(study->examDate));
}

QString SimpleSearchView::firstName() const
{
    return _firstName->text();
}

void SimpleSearchView::setFirstName(const QString& name)
{
    _firstName->setText(name);
}

QString SimpleSearchView::lastName() const
{
    return _lastName->text();
}

void SimpleSearchView::setLastName(const QString& name)
{
    _lastName->setText(name);
}

QString SimpleSearchView::patientID() const
{
    return _mrn->text();
}

void SimpleSearchView::setPatientID(const QString& id)
{
    _mrn->setText(id);
}

QString SimpleSearchView::accessionNumber() const
{
    return _accessionNumber->text();
}

void SimpleSearchView::setAccessionNumber(const QString& number)
{
    _accessionNumber->setText(number);
}

void SimpleSearchView::setPatientDOB(const QString& date)
{
    // The text is kept apart from the caption, so `patientDOB` returns an empty text and not the
    // prompt when there is no date.
    _patientDOB = date;
    _birthDate->setText(date.isEmpty() ? PAT_DOB_PROMT : date)
        ->setTextColor(date.isEmpty() ? SearchColor::PROMPT : SearchColor::PLAIN);
}

void SimpleSearchView::setTimeInterval(const std::optional<TimeInterval>& interval)
{
    _timeInterval = interval;
    // The interval is not compared with the presets: even one equal to today's range selects
    // CUSTOM.
    _dateChoice.setSelectedValue(SearchDate::CUSTOM);
}

void SimpleSearchView::setSearchStatus(const QString& status, const QString& description)
{
    // A repeated status stops here along with its description. A second error text appears only if
    // the status was something else in between, such as REQUEST.
    if (std::exchange(_status, status) == status)
        return;
    if (status == QRProxyState::NONE) {
        _panels->showOnly(_form);
    } else if (status == QRProxyState::REQUEST) {
        _panels->showOnly(_loadingGroup);
    } else if (status == QRProxyState::COMPLETE) {
        _panels->showOnly(_results);
    } else {
        // Any status not named above lands on the error panel too, but shows its own name instead
        // of the description.
        const bool isKnown = status == QRProxyState::ERROR_REQUEST;
        _errorLabel->setText(isKnown ? description : "Unknown search status: " + status);
        _panels->showOnly(_errorGroup);
    }
}

void SimpleSearchView::setSearchListData(std::optional<StudyList> studies)
{
    _studies = std::move(studies);
    // Without a value the list is emptied, while `_studies` still tells "no answer" from "an
    // answer with no studies".
    _sorted->setSource(_studies.value_or(StudyList()));
    _list->setScrollPosition(0);
    // The list and the total may arrive in either order, since both setters refresh the notice.
    showCount();
}

void SimpleSearchView::setFoundCount(int count)
{
    _foundCount = count;
    showCount();
}

// Only one page is ever asked for, so the user must know when it is not the whole answer.
void SimpleSearchView::showCount()
{
    const int shown = _studies ? int(_studies->size()) : 0;
    _countLabel->setText(QString("The first %1 of %2 studies are shown. Narrow the search to find "
                                 "the others.")
                             .arg(shown)
                             .arg(_foundCount));
    // With 100 studies in the list and 250 found the bar appears; with 100 of 100, or before a
    // total is set, it stays hidden.
    setShown(_countBar, _foundCount > shown);
}

void SimpleSearchView::setDemo(bool demo)
{
    _demo = demo;
    // `labelOf` reads the flag only when a row is filled, so the visible rows must be filled
    // again.
    _list->refreshRows();
}

// Arranges the form for a narrow screen that may be turned. There are two submit buttons, one for
// each orientation, and both raise the same event.
SimpleSearchViewMini::SimpleSearchViewMini() : SimpleSearchView(TYPE)
{
    const int margin = dp(Theme::SPACE_M);
    Box* tiles = grid(1, dateChoices());
    Box* fields = patientFields();
    Box* dates = section("Exam date", {tiles, landscapeOnly(submitButton())});
    // Upright, the presets form one column and the fields keep their own size. Sideways, the
    // presets take two columns and the fields share the spare width.
    onOrientation([=](bool portrait) {
        tiles->columns(portrait ? 1 : 2);
        cell(fields).grow(portrait ? 0 : 1);
    });
    // The upright submit button sits outside the scroller, so it stays in view however far the
    // form is scrolled.
    setForm(column({
        grow(new Scroller(adaptive({fields, dates})->gap(margin)->padding(margin))),
        portraitOnly(column({submitButton()})
                         ->padding(margin, dp(Theme::SPACE_S))
                         ->background(Theme::SURFACE)),
    }));
}

// Arranges the form as one centred card that does not change with the orientation. The patient
// fields get twice the growth of the date choices.
SimpleSearchViewMaxi::SimpleSearchViewMaxi() : SimpleSearchView(TYPE)
{
    const int margin = dp(Theme::SPACE_L);
    Box* card = column({
        new Label("Find a study in the archives", Label::Title),
        row({grow(patientFields(), 2), grow(section("Exam date", {column(dateChoices())}))})
            ->gap(margin),
        submitButton(),
    });
    card->gap(margin)->padding(margin)->background(Theme::SURFACE, dp(Theme::RADIUS));
    // The card fills the width up to the reading width and no further.
    setForm(column({cell(card).widthPercent(100).maxWidth(dp(Theme::READING_WIDTH))})
                ->centered()
                ->padding(margin));
}
