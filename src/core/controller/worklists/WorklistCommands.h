// The commands that keep the worklists fresh and open them.
#pragma once

#include "core/controller/core/NavigationCommands.h"
#include "records/Fwd.h"

/// Starts the periodic refresh, with one run at once. Sign-out ends it.
class BeginViewerSessionCommand : public Command {
public:
    static constexpr int REFRESH_INTERVAL = 15 * 60 * 1000;

    void execute();
};

/// Asks for each worklist that is not loading, and for the library if it was never loaded.
class UpdateStudyListsCommand : public Command {
public:
    void execute();
};

/// The one road by which a patient list is loaded. Without a model's name, the kind of request
/// picks one of the two worklist models.
class LoadSchedulingListCommand : public Command {
public:
    void execute(const SchedulingRequestPtr& request, const QString& modelName);
};

class OpenReviewedPatientListViewCommand : public OpenViewCommand {
public:
    void execute();
};

class OpenCompletedPatientListViewCommand : public OpenViewCommand {
public:
    void execute();
};

class OpenScheduledPatientListViewCommand : public OpenViewCommand {
public:
    void execute();
};
