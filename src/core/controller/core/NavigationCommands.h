// The commands through which every change of the main navigator's stack goes.
#pragma once

#include "platform/bus/Command.h"
#include "records/core/OpenViewData.h"

/// Pushes, replaces or pops as its body says. It is also the base of the commands that open one
/// particular screen.
class OpenViewCommand : public Command {
public:
    void execute(const OpenViewData& request);

protected:
    /// Never pops the last screen, and ignores an unknown action.
    static void changeView(ViewNavigator* navigator, ViewClass viewClass = {},
                           const ViewData& data = {},
                           const QString& action = OpenViewData::POP_VIEW);

    /// Pushes the phone or the tablet form of a screen on the main navigator.
    template <class Mini, class Maxi>
    static void push(const ViewData& data = {})
    {
        push(viewClass<Mini>(), viewClass<Maxi>(), data);
    }

    /// Pushes a screen that only phones have. On a tablet that is a programming error of `command`.
    static void pushOnPhone(ViewClass mini, const ViewData& data, const char* command);

private:
    static void push(ViewClass mini, ViewClass maxi, const ViewData& data);
};

class PopViewCommand : public OpenViewCommand {
public:
    void execute();
};

/// Leaves the bottom two screens: the sign-in screen and the main menu.
class PopToMenuCommand : public Command {
public:
    void execute();
};
