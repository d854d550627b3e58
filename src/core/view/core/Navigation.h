// Short ways for mediators and commands to ask for a change of the main navigator's stack.
#pragma once

#include "platform/ui/ViewClass.h"

namespace Navigation {
void push(ViewClass viewClass, const ViewData& data = {});
void replace(ViewClass viewClass, const ViewData& data = {});
void pop();
void popToMenu();
void popToFirst();

template <class Screen>
void push(const ViewData& data = {})
{
    push(viewClass<Screen>(), data);
}

template <class Screen>
void replace(const ViewData& data = {})
{
    replace(viewClass<Screen>(), data);
}
} // namespace Navigation
