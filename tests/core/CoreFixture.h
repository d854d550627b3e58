// The application without a server: its storage is a temporary folder and its time stands still.
#pragma once

#include "core/Main.h"
#include "core/facade/ApplicationFacade.h"
#include "platform/base/Clock.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <stdexcept>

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
        Stage& stage = running().stage();
        stage.resize(stage.size().transposed());
        settle();
    }

    /// The application that start() made.
    Main& running()
    {
        if (!root)
            throw std::logic_error("The test uses the application before starting it.");
        return *root;
    }

    QTemporaryDir storage;
    ManualClock clock;
    LaunchOptions options;
    std::optional<Main> root;
};
