// The bodies of the requests to change a navigator's stack.
#pragma once

#include "platform/base/Word.h"
#include "platform/ui/ViewClass.h"

class ViewNavigator;

// Since action starts as PUSH_VIEW, a request that leaves it unset is a push.
struct OpenViewData {
    static constexpr Word PUSH_VIEW{"pushView"};
    static constexpr Word REPLACE_VIEW{"replaceView"};
    static constexpr Word POP_VIEW{"popView"};
    static constexpr Word POP_TO_FIRST{"popToFirst"};

    ViewClass viewClass;
    // A plain pointer, which does not keep the navigator alive.
    ViewNavigator* parentNavigator = nullptr;
    ViewData data;
    QString action = PUSH_VIEW;
};

struct OpenViewInstruction {
    ViewNavigator* navigator = nullptr;
};
