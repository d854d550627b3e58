#pragma once

#include "platform/ui/Button.h"
#include "records/ViewEvent.h"
#include "records/core/Status.h"
#include "views/core/TypedView.h"

#include <map>

class Label;

/// A group screen shows one pane at a time: its content, a wait, or a text.
class GroupScreen : public TypedView {
protected:
    enum class Pane { Content, Loading, Error, Success, Info };

    GroupScreen(Word type, const QString& title);

    /// The buttons stand under the text of their pane.
    void setPanes(QWidget* content, const Widgets& errorButtons = {},
                  const Widgets& successButtons = {});
    Pane pane() const { return _pane; }
    void showPane(Pane pane, const QString& text = {});
    /// The content for "none", and the matching pane for "loading", "complete" and "error".
    void showProgress(const QString& status, const QString& text);

    /// A handler that raises the event on this screen.
    template <class Data>
    std::function<void()> raising(Event<Data> event)
    {
        return [this, event] { dispatchEvent(this, event); };
    }

    static Button* button(const QString& caption, std::function<void()> onClick,
                          Skin skin = Skins::button);
    /// Shown only together with the content.
    Button* contentAction(const QString& caption, std::function<void()> onClick);

private:
    Pane _pane = Pane::Content;
    Box* _panes = nullptr;
    std::map<Pane, Label*> _labels;
    Button* _contentAction = nullptr;
};
