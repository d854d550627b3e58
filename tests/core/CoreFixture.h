// The application without a server: its storage is a temporary folder and its time stands still.
#pragma once

#include "core/Main.h"
#include "core/facade/ApplicationFacade.h"
#include "platform/base/Clock.h"
#include "support/Wait.h"

#include <QTemporaryDir>

class CoreFixture : public testing::Test {
protected:
    CoreFixture() { options.storage = storage.path(); }

    void start(const std::function<void(Runtime&)>& prepare = {})
    {
        root.reset();
        root.emplace(options, prepare);
        settle();
    }

    void turn()
    {
        root->stage().resize(root->stage().size().transposed());
        settle();
    }

    QTemporaryDir storage;
    ManualClock clock;
    LaunchOptions options;
    std::optional<Main> root;
};
