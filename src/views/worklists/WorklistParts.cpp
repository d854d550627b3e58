/*
 * Lays out a worklist row and the line that reports how a list is loading. A row is built empty
 * and takes its texts from the current item whenever showItem runs. The two public methods of the
 * status line differ only in the wording they offer for less common statuses; `present` then
 * decides what is seen.
 */
#include "views/worklists/WorklistParts.h"

#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/core/Status.h"

using namespace Theme;

WorklistRow::WorklistRow(bool broken, bool demo)
    : _patient(new Label({}, Label::Strong, Overflow::Wrap)),
      _exam(new Label({}, broken ? Label::Muted : Label::Body, Overflow::Wrap)), _demo(demo)
{
    // On a single line the exam gets the larger share of the width, 3 parts to the patient's 2.
    Box* line = broken ? column({_patient, _exam})->padding(dp(SPACE_M), dp(SPACE_S))
                       : row({grow(_patient, 2), grow(_exam, 3)})->padding(dp(SPACE_M));
    fill(this, line->gap(dp(SPACE_XS))->passThrough());
}

void WorklistRow::showItem()
{
    _patient->setText(item()->patientText(_demo));
    _exam->setText(item()->examText());
    // The halves stand apart on screen; read aloud, the line keeps its separator.
    setAccessibleName(item()->label(_demo));
}

WorklistStatusLine::WorklistStatusLine(const QString& subject)
    : Box(Flow::Row), _information(new Label({}, Label::Muted, Overflow::Wrap)),
      _busy(new BusyIndicator(ICON))
{
    add({subject.isEmpty() ? nullptr : new Label(subject + ':', Label::Small), _busy,
         grow(_information)});
    gap(dp(SPACE_S))->padding(dp(SPACE_M), dp(SPACE_S))->align(Align::Center)->background(RAISED);
}

void WorklistStatusLine::showListStatus(const QString& status, const QString& description)
{
    present(status, description, status == Status::NONE ? "Not loaded" : "Unknown status");
}

void WorklistStatusLine::showLibraryStatus(const QString& status, const QString& description)
{
    present(status, description,
            status == Status::NOT_LOADED ? "Not loaded"
            : status == Status::STOPPED  ? "Loading stopped"
                                         : "Unknown list status: " + status);
}

// An error shows `description`, and every other status puts `otherwise` into the label. Loading
// hides that label in favour of the busy indicator.
void WorklistStatusLine::present(const QString& status, const QString& description,
                                 const QString& otherwise)
{
    _status = status;
    const bool failed = status == Status::ERROR;
    _information->setText(failed ? description : otherwise)->setColor(failed ? ERROR : MUTED);
    setShown(_information, status != Status::LOADING);
    setShown(_busy, status == Status::LOADING);
    // A complete library list has just had "Unknown list status: " and its status written to the
    // label; hiding the whole line keeps that from being seen.
    setShown(this, status != Status::COMPLETE);
}
