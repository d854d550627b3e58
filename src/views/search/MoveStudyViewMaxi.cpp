/*
 * Shows the caption of a study above three stacked pages, for progress, failure and information,
 * one of which is visible. The owner drives it through setStatus, which puts the description into
 * the label of the matching page and brings that page forward. No transfer runs here: back, home
 * and reload go out as events.
 */
#include "views/search/MoveStudyViewMaxi.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/components/StudyCaption.h"
#include "views/core/Notices.h"

MoveStudyViewMaxi::MoveStudyViewMaxi()
    : TypedView(TYPE), _caption(new StudyCaption), _loadingLabel(Notices::message("loadingLabel")),
      _errorLabel(Notices::message("errorLabel")), _infoLabel(Notices::message("infoLabel"))
{
    setNavigationContent({Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); }),
                          Bar::home([this] { dispatchEvent(this, ViewEvent::MENU); })});
    auto* reload = new Button("Reload", Icon{"refresh"}, Skins::primary);
    reload->onClick([this] { dispatchEvent(this, ViewEvent::RELOAD); });
    _panels = stack({
        _loadingGroup = Notices::page(Notices::busy(_loadingLabel)),
        _errorGroup = Notices::page(Notices::failure(_errorLabel, reload)),
        _infoGroup = Notices::page(_infoLabel),
    });
    // The status starts as NONE, which setStatus would report as unknown, so the empty information
    // page is chosen directly.
    _panels->showOnly(_infoGroup);
    const int space = dp(Theme::SPACE_M);
    setContent(column({row({grow(_caption).maxWidth(dp(Theme::READING_WIDTH))})
                           ->justify(Align::Center)
                           ->padding(space, space, space, 0),
                       grow(_panels)}));
}

void MoveStudyViewMaxi::onCreationComplete()
{
    showStudy();
}

void MoveStudyViewMaxi::setDemo(bool demo)
{
    _demo = demo;
    // The caption gets the flag only as an argument, so it has to be shown again when the flag
    // changes.
    showStudy();
}

void MoveStudyViewMaxi::showStudy()
{
    _caption->showStudy(data().value<StudyPtr>(), _demo);
}

void MoveStudyViewMaxi::setStatus(const QString& status, const QString& description)
{
    // A repeated status is not skipped, so the text can advance while the status stays LOADING.
    _status = status;
    if (status == Status::LOADING) {
        _loadingLabel->setText(description);
        _panels->showOnly(_loadingGroup);
    } else if (status == Status::ERROR) {
        _errorLabel->setText(description);
        _panels->showOnly(_errorGroup);
    } else {
        // COMPLETE and WARNING share this page. Any other value, NONE included, is shown by name
        // instead of its description.
        const bool isKnown = status == Status::COMPLETE || status == Status::WARNING;
        _infoLabel->setText(isKnown ? description : "Unknown status: " + status);
        _panels->showOnly(_infoGroup);
    }
}
