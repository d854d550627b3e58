#include "core/view/core/MainViewNavigatorMediator.h"

// Main menus

// Worklists

// Reports

// Simple search and moves

// Series and key images on the phone

void MainViewNavigatorMediator::init()
{
    NavigatorMediatorBase::init();

    // Main menus

    // Worklists

    // Reports

    // Simple search and moves

    // Series and key images on the phone
}
