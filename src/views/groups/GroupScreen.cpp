/*
 * Switches a screen between five stacked panes. A derived class calls setPanes first, since
 * showPane uses the stack and the labels made there. From then on every change goes through
 * showPane, which records the pane, writes its text and shows or hides the content action.
 * showProgress merely translates a status word into such a call.
 */
#include "views/groups/GroupScreen.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "views/components/ChoiceLayouts.h"
#include "views/core/Notices.h"

GroupScreen::GroupScreen(Word type, const QString& title) : TypedView(type)
{
    setTitle(title);
}

void GroupScreen::setPanes(QWidget* content, const Widgets& errorButtons,
                           const Widgets& successButtons)
{
    // Only these three panes carry a changeable text; Content and Loading have no entry.
    _labels = {{Pane::Error, Notices::message("errorLabel")},
               {Pane::Success, Notices::message("successLabel")},
               {Pane::Info, Notices::message("infoLabel")}};
    Box* success = column({Notices::success(_labels[Pane::Success]), buttonRow(successButtons)});
    // In the order of `Pane`.
    _panes = stack({
        column({grow(content)})->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S)),
        Notices::page(Notices::busy("Loading..."))->named("loadingGroup"),
        Notices::page(Notices::failure(_labels[Pane::Error], buttonRow(errorButtons))),
        Notices::page(success->gap(dp(Theme::SPACE_M))),
        Notices::page(_labels[Pane::Info]),
    });
    setContent(_panes);
    // Brings _pane, the visible pane and an already made content action into step.
    showPane(Pane::Content);
}

void GroupScreen::showPane(Pane pane, const QString& text)
{
    _pane = pane;
    // Asks first because operator[] would insert a null label for Content or Loading. A call
    // without text empties the label, so no earlier message is left standing.
    if (_labels.contains(pane))
        _labels[pane]->setText(text);
    // The pane's number is its place in the stack: Error is 2 and picks the third item.
    _panes->showOnly(_panes->items().at(std::size_t(pane)));
    if (_contentAction)
        setShown(_contentAction, pane == Pane::Content);
}

// A word outside these four leaves the present pane standing.
void GroupScreen::showProgress(const QString& status, const QString& text)
{
    if (status == Status::NONE)
        showPane(Pane::Content);
    else if (status == Status::LOADING)
        showPane(Pane::Loading);
    else if (status == Status::COMPLETE)
        showPane(Pane::Success, text);
    else if (status == Status::ERROR)
        showPane(Pane::Error, text);
}

Button* GroupScreen::button(const QString& caption, std::function<void()> onClick, Skin skin)
{
    return (new Button(caption, skin))->onClick(std::move(onClick));
}

Button* GroupScreen::contentAction(const QString& caption, std::function<void()> onClick)
{
    // One such button is remembered, so a second call takes over from the first. A button made
    // after setPanes is first adjusted at the next showPane.
    return _contentAction = Bar::text(caption, std::move(onClick))->setTextColor(Theme::accent());
}
