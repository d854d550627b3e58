/*
 * Runs the sign-up form through its stages: waiting, filling in, failure and final notice.
 * RegistrationPanels stacks one panel for each, and showState() picks the panel for a state word,
 * filling the form first where needed. The Send button checks the form and raises SUBMIT or
 * scrolls to the first faulty field. The phone and tablet screens wrap the same panels around
 * different forms.
 */
#include "views/login/RegistrationViews.h"

#include "objects/registerform/Fields.h"
#include "objects/registerform/RegisterForm.h"
#include "platform/base/Timer.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/core/Backdrop.h"
#include "views/core/Notices.h"

namespace {

constexpr char TITLE[] = "Registration";
constexpr int BUTTONS_WIDTH = 200;

} // namespace

// Each Panel starts with just its label. Its group is filled in below, once the layout around the
// label exists, and show() needs both.
RegistrationPanels::RegistrationPanels(RegisterForm* form)
    : Box(Flow::Stack), _form(form), _connecting{Notices::message("connectingInfo")},
      _formPanel{Notices::message("registerFormGroupInfo")->setTextStyle(Label::Error)},
      _error{Notices::message("infoReqErrorInfo")}, _info{Notices::message("simpleInfo")}
{
    auto* sendButton = (new Button("Send", Skins::primary))->onClick([this] { send(); });
    auto* retryButton = (new Button("Try Again", Skins::primary))->onClick([this] {
        bubbleEvent(this, ViewEvent::RELOAD_FORM_INFO);
    });
    // The leading :: is needed because Box has a centered() of its own, which would be found
    // first.
    Box* page = column({_formPanel.text, form, ::centered(sendButton).width(dp(BUTTONS_WIDTH))})
                    ->gap(dp(Theme::SPACE_M));
    _scroller = new Scroller(column({cell(page).maxWidth(dp(Theme::FORM_WIDTH))})
                                 ->justify(Align::Center)
                                 ->padding(dp(Theme::SPACE_M)));
    add({_connecting.group = Notices::page(Notices::busy(_connecting.text)),
         _formPanel.group = _scroller,
         _error.group = Notices::page(Notices::failure(_error.text, retryButton)),
         _info.group = Notices::page(Notices::success(_info.text))});
    hideAll();
}

// A state that matches no branch leaves the visible panel as it is.
void RegistrationPanels::showState(const QString& state, const QString& info,
                                   const RegisterFormItems& items)
{
    using namespace RegisterState;
    if (state == STATE_ALREADY_EXIST) {
        showSimpleInfo(info);
    } else if (state == STATE_INFO_REQUEST || state == STATE_SUBMIT_REQUEST) {
        showConnecting(info);
    } else if (state == STATE_INFO_ERROR) {
        showError(info);
    } else if (state == STATE_FORM) {
        _form->setItemsList(items);
        // The scroller is reused, so it could still stand where the previous form was left.
        _scroller->setScrollPosition(0);
        showForm(info);
    }
}

// An empty text hides the label instead of leaving a blank line in the panel.
void RegistrationPanels::show(const Panel& panel, const QString& text)
{
    panel.text->setText(text)->setVisible(!text.isEmpty());
    showOnly(panel.group);
}

void RegistrationPanels::send()
{
    if (!_form->checkOnErrors()) {
        bubbleEvent(this, ViewEvent::SUBMIT);
        return;
    }
    // Once the error texts have taken their room.
    callLater(this, [this] {
        // A field may exist yet be invisible, for instance when a parent widget is hidden, and
        // then there is nothing to scroll to.
        if (const QWidget* field = _form->firstFieldInError(); field && field->isVisible())
            _scroller->ensureVisible(field);
    });
}

RegistrationViewMini::RegistrationViewMini()
    : TypedView(TYPE), _panels(new RegistrationPanels(new RegisterForm))
{
    setTitle(TITLE);
    // The sign-in buttons would leave no room for the title, and offer no way back.
    setNavigationContent({Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); })});
    setContent(_panels);
}

RegistrationViewMaxi::RegistrationViewMaxi()
    : _panels(new RegistrationPanels(new TabbedRegisterForm))
{
    setTitle(TITLE);
    setContent(onBackdrop(_panels));
}

// Only records the word; the layout is not touched. A stage of 768 by 1024 gives "vertical", while
// a square one counts as "horizontal".
void RegistrationViewMaxi::reorientView()
{
    const QSize stage = Stage::currentSize();
    _currentState = stage.width() < stage.height() ? "vertical" : "horizontal";
}
