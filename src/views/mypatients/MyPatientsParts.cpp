/*
 * Narrows patient lists by physician and group, and words the state of searches and moves. Rows
 * are first reduced to a RowReferral; offer() gathers the choices from these and resets both
 * filters, and admits() tests one row against the values that the two choice buttons hold. Picks
 * and setters alike go through choose(), which raises `changed`, the moment for an owner to filter
 * again. On the status line, showMove leads into showState, which hands the words it can translate
 * to showStatus.
 */
#include "views/mypatients/MyPatientsParts.h"

#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/core/Status.h"
#include "records/search/FoundStudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "records/search/StudiesResponseData.h"
#include "services/worklists/MyPatientsParser.h"
#include "views/components/ChoiceButton.h"
#include "views/search/SearchControls.h"

#include <QJsonObject>

using namespace Theme;

namespace {

constexpr Word NOBODY{"None"};
// Only for display: the value behind it stays the empty string.
constexpr Word NO_NAME{"-----"};

// An empty filter and the `all` word let each value through; otherwise the match is exact, case
// included. With noneIsAName false, the filter "None" rejects even a row whose value is "None".
bool passes(const QString& value, const QString& filter, Word all, bool noneIsAName)
{
    return filter.isEmpty() || filter == all ||
           (value == filter && (noneIsAName || filter != NOBODY));
}

// Choices keep the order of first appearance: the names "Smith", "", "Smith" add "Smith" and then
// "-----".
void offerOnce(std::vector<SelectListItem>& choices, const QString& name)
{
    if (!std::ranges::count(choices, name, &SelectListItem::value))
        choices.push_back({name, name.isEmpty() ? QString(NO_NAME) : name});
}

} // namespace

// isChoice reads the member `physician`, which is declared, and therefore initialised, before it.
RowReferral::RowReferral(const FoundStudyPtr& study)
    : physician(study->referringPhysicianName), connectId(study->physicianConnectId),
      group(study->groupName), isChoice(!physician.isEmpty())
{
}

// A missing key reads as empty text. isChoice keeps its default of true, so an appointment without
// a referrer is offered as "-----".
RowReferral::RowReferral(const QJsonObject& row)
    : physician(row["Referral"].toString()), connectId(MyPatientsParser::connectIdOf(row)),
      group(row["GroupName"].toString())
{
}

PatientFilterBar::PatientFilterBar()
    : Box(Flow::Row), _physician(new ChoiceButton("Physician", Skins::field)),
      _group(new ChoiceButton("Group", Skins::field))
{
    _physician->setIcon(Icon{"person"});
    _group->setIcon(Icon{"group"});
    for (ChoiceButton* button : {_physician, _group}) {
        button->setFontSize(TYPE_SMALL)->setOverflow(Overflow::Elide);
        button->chosen.connect(this, [=, this](const QString& value) { choose(button, value); });
    }
    add(grow(grid(2, {_physician, _group})->gap(dp(SPACE_S))));
    // Gives the bar its two "all" entries, so that it admits each row until real rows are offered.
    offer({}, {});
}

QString PatientFilterBar::physician() const
{
    return _physician->value();
}

void PatientFilterBar::setPhysician(const QString& name)
{
    choose(_physician, name);
}

QString PatientFilterBar::group() const
{
    return _group->value();
}

void PatientFilterBar::setGroup(const QString& name)
{
    choose(_group, name);
}

// Raises `changed` twice; at the first, the old physician is still in force.
void PatientFilterBar::reset()
{
    setGroup(ALL_GROUPS);
    setPhysician(ALL_PHYSICIANS);
}

// Raises `changed` even when the value is the one already chosen.
void PatientFilterBar::choose(ChoiceButton* button, const QString& value)
{
    button->setValue(value);
    button->setText(value.isEmpty() ? QString(NO_NAME) : value);
    changed();
}

void PatientFilterBar::offer(const std::vector<RowReferral>& rows, const QStringList& connectIds)
{
    std::vector<SelectListItem> physicians{{ALL_PHYSICIANS}};
    std::vector<SelectListItem> groups{{ALL_GROUPS}};
    QString own = ALL_PHYSICIANS;
    for (const RowReferral& row : rows) {
        if (row.isChoice)
            offerOnce(physicians, row.physician);
        if (!row.group.isEmpty())
            offerOnce(groups, row.group);
        // An empty id is skipped before the lookup, so an empty entry in connectIds cannot claim
        // rows without an id. If rows of Smith and then Jones both match, Jones wins.
        if (!row.connectId.isEmpty() && connectIds.contains(row.connectId))
            own = row.physician;
    }
    _physician->setChoices(std::move(physicians));
    _group->setChoices(std::move(groups));
    // The values are set after the choices and replace what the user had picked. `changed` goes
    // out once for each, the first time with the old group still chosen.
    setPhysician(own);
    setGroup(ALL_GROUPS);
}

bool PatientFilterBar::admits(const RowReferral& row) const
{
    // Both filters must agree: with "All Physicians" and the group "North", a row passes only if
    // its group is exactly "North".
    return passes(row.physician, physician(), ALL_PHYSICIANS, false) &&
           passes(row.group, group(), ALL_GROUPS, noneIsAGroup);
}

ResultStatusLine::ResultStatusLine()
    : Box(Flow::Row), _studiesInfo(new Label({}, Label::Small, Overflow::Wrap)),
      _studiesLoading(new BusyIndicator)
{
    _studiesInfo->setObjectName("studiesInfo");
    add({_studiesLoading, grow(_studiesInfo)})->align(Align::Center)->gap(dp(SPACE_S));
    _studiesLoading->hide();
}

void ResultStatusLine::showStatus(const QString& status, const std::optional<QString>& description)
{
    const bool isWell = status == Status::LOADING || status == Status::COMPLETE;
    // An unknown word takes the place of the text, even when a description came with it.
    if (!isWell && status != Status::NONE && status != Status::ERROR)
        _studiesInfo->setText("Unknown status: " + status);
    else if (description)
        _studiesInfo->setText(*description);
    // Colour and indicator are set on each call, also when the text stays, so any status but
    // LOADING hides the indicator.
    _studiesInfo->setColor(isWell ? SearchColor::PLAIN : SearchColor::ERROR);
    setShown(_studiesLoading, status == Status::LOADING);
}

void ResultStatusLine::showState(const QString& state, const std::optional<QString>& text)
{
    // A word that statusOfState changes has a status to show. NONE comes back unchanged and needs
    // its own test. Other words may only replace the text, since showStatus would report them as
    // unknown.
    if (state == QRProxyState::NONE || statusOfState(state) != state)
        showStatus(statusOfState(state), text);
    else if (text)
        _studiesInfo->setText(*text);
}

void ResultStatusLine::showMove(const QString& state, const QString& text)
{
    // Without this conversion an empty text would count as given and blank the label.
    showState(state, text.isEmpty() ? std::nullopt : std::optional(text));
}

void ResultStatusLine::showMessageOf(const StudiesResponseData& page)
{
    tellMessageOf(_studiesInfo, page);
}

void tellMessageOf(Label* label, const StudiesResponseData& page)
{
    label->setText(page.failed() ? page.failureText() : page.message)
        ->setColor(SearchColor::ofPage(page));
}

QString statusOfState(const QString& state)
{
    if (state == QRProxyState::REQUEST)
        return Status::LOADING;
    if (state == QRProxyState::COMPLETE)
        return Status::COMPLETE;
    // The cast gives both branches of the conditional the type QString.
    return state == QRProxyState::ERROR_REQUEST ? QString(Status::ERROR) : state;
}

QString totalText(int count)
{
    return "Total results: " + QString::number(count);
}
