/*
 * Builds the About screen from a stack of three panels, the page, an error and a busy sign, of
 * which one shows at a time, with the version line below. Loading starts a request and shows the
 * busy sign, and the loader's handlers then switch to the page or to the error.
 */
#include "views/about/AboutView.h"

#include "platform/device/Platform.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/core/Backdrop.h"
#include "views/core/Notices.h"

AboutView::AboutView(Word type)
    : TypedView(type), _info(new HtmlDisplay),
      _indicatorGroup(Notices::busy("Loading…")->named("indicatorGroup"))
{
    setTitle("About us");
    _info->setObjectName("info");
    const int margin = dp(Theme::SPACE_L);
    auto* scroller =
        new Scroller(column({cell(_info).maxWidth(dp(Theme::READING_WIDTH))})->padding(margin));
    Label* error = Notices::message(
        "errorLabel",
        "Sorry, for some reason the server is currently inaccessible. Please try once again.");
    Box* errorGroup = Notices::failure(error)->padding(margin)->named("errorGroup");
    _panels = stack({scroller, errorGroup, _indicatorGroup});
    _panels->showOnly(_indicatorGroup);

    Label* version = Notices::message("appVer", "Version " + DescriptorParser::appVer())
                         ->setTextStyle(Label::Caption);
    setContent(onBackdrop(
        column({grow(_panels).shrink(), column({version})->padding(dp(Theme::SPACE_S))})));

    // The panels are locals of the constructor, so the handlers keep copies of the pointers. The
    // failure text they are given is not shown.
    _loader.setHandlers(
        [this, scroller](const QString& page) {
            _info->setHtml(page);
            _panels->showOnly(scroller);
        },
        [this, errorGroup](const QString&) { _panels->showOnly(errorGroup); });
}

// Does nothing until the view is created. A repeated call starts a new request and puts the busy
// sign in place of the old page or error.
void AboutView::load()
{
    if (!isCreated())
        return;
    _loader.load(aboutUsAddress);
    _panels->showOnly(_indicatorGroup);
}

AboutViewMini::AboutViewMini() : AboutView(TYPE)
{
    setNavigationContent({Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); }, "Back")});
    setActionContent({});
}
