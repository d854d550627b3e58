/*
 * Registers the models and the root mediator, in steps that build on each other. The first step
 * puts the build model in place, and the second fills it in and sets the static AppBuild values.
 * The third reads AppBuild::buildType to choose between the two archive search models, so it must
 * not run before the second. The mediator comes last, when the models are there for the views to
 * look up.
 */
#include "core/controller/core/StartupCommands.h"

#include "core/Main.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/core/SchedulerProxy.h"
#include "core/model/core/SettingsProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/view/core/ApplicationMediator2.h"
#include "platform/device/Platform.h"
#include "platform/ui/Theme.h"
#include "skins/Brand.h"

// Sign-in and sign-up
#include "core/model/forms/RegisterProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/model/signin/UserNamesProxy.h"

// Study library
#include "core/model/library/ContentLimitProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/library/StudyCMoveStatusProxy.h"

// Viewer and its tools
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/RLProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/viewer/ViewProxy.h"

// Conference
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/conference/NewTextChatProxy.h"

// Groups
#include "core/model/groups/GroupEditingProxy.h"
#include "core/model/groups/GroupProxy.h"

// Reports and priors
#include "core/model/reports/MedicalReportProxy.h"
#include "core/model/reports/RPProxy.h"
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"

// Archive search and moves
#include "core/model/search/QRProxy.h"
#include "core/model/search/StudiesMoveStatusProxy.h"

// Sharing
#include "core/model/sharing/ShareStudyProxy.h"

// Order exam and decision support
#include "core/model/forms/DSProxy.h"
#include "core/model/forms/OrderExamDataProxy.h"
#include "core/model/forms/OrderExamProxy.h"

// Worklists
#include "core/model/worklists/DeleteStudyProxy.h"
#include "core/model/worklists/SchedulingProxy.h"

void ModelPrepCommandPhase1::execute(Main* root)
{
    // Has to be registered in this phase, because ConfigureApplicationBuildCommand fetches it and
    // writes through the pointer.
    app().registerProxy<ApplicationBuildProxy>();
    app().registerProxy<AccessesModelProxy>();
    // Takes the stage from the root object, so the root must not be null here.
    app().registerProxy<ViewTypesProxy>(root->stage());
    app().registerProxy<SettingsProxy>();
}

void ConfigureApplicationBuildCommand::execute()
{
    const QString appId = DescriptorParser::appId();
    // The id and the operating system together decide the build type.
    const QString buildType = ApplicationBuildType::getBuildType(appId, Platform::os());
    // Stops before any field is written, so a failed start leaves neither the model nor AppBuild
    // half configured.
    if (buildType == ApplicationBuildType::NONE) {
        throw std::runtime_error(
            QString("Can not initialize '%1' build for %2").arg(buildType, appId).toStdString());
    }

    const Edition& edition = Edition::of(buildType);
    ApplicationBuildProxy* build = app().getApplicationBuildProxy();
    // Each value is kept twice, in the registered model and in the static AppBuild, and the
    // chained assignments keep the two equal. A change to one of them alone would let code that
    // reads the model and code that reads AppBuild disagree.
    build->buildType = AppBuild::buildType = buildType;
    // This flag and hasCDS both follow edition.ordering: an edition has order exam and decision
    // support together, or neither.
    build->hasOrderExam = AppBuild::hasOrderExam = edition.ordering;
    build->hasCDS = AppBuild::hasCDS = edition.ordering;
    build->useSSLSyncConnection = AppBuild::useSSLSyncConnection = false;
    Theme::setAccent(Brands::of(buildType).accent);
    // Tests the flag set just above, so it has to stay below it. In an edition without the flag
    // DSProxy is not registered here, which is why the decision support commands check
    // getDSProxy() for null.
    if (AppBuild::hasCDS)
        app().registerProxy<DSProxy>();
}

// The order matters: a model may take those before it when it is built or registered.
void ModelPrepCommandPhase2::execute()
{
    // Viewer layout
    app().registerProxy<ViewProxy>();

    // Content limit
    app().registerProxy<ContentLimitProxy>();

    // The user
    app().registerProxy<UserDataProxy>();

    // Sign-up
    app().registerProxy<RegisterProxy>();

    // Study library and its loader
    app().registerProxy<DICOMDataLoaderProxy>(app().registerProxy<DICOMLibraryProxy>());

    // Tools, cine play and reference lines
    app().registerProxy<ToolsProxy>();
    app().registerProxy<PlayingProxy>();
    // SplitScreenModeChangedCommand gives it an RLData if it has none when the viewer is split by
    // series.
    app().registerProxy<RLProxy>();

    // Media connection
    app().registerProxy<MediaConnectorProxy>();

    // Groups
    app().registerProxy<GroupProxy>();
    app().registerProxy<GroupModeProxy>();
    app().registerProxy<GroupEditingProxy>();

    // Chat
    app().registerProxy<NewTextChatProxy>();

    // Report pictures
    app().registerProxy<MedicalReportProxy>();

    // Screen state
    app().registerProxy<TempProxy>();

    // Archive search
    if (Edition::of(AppBuild::buildType).multiServerMoves)
        app().registerProxy<QRProxy2>();
    else
        app().registerProxy<QRProxy>();

    // Priors
    app().registerProxy<RPProxy>();
    // AddStudyInfoToLibraryCommand hands it the whole unfiltered list after each update, so it
    // must be registered before studies arrive.
    app().registerProxy<StudyLoadingAutomatizationRPProxy>();

    // Sharing
    app().registerProxy<ShareStudyProxy>();

    // User names
    app().registerProxy<UserNamesProxy>();

    // Studies on their way into the library
    app().registerProxy<StudyCMoveStatusProxy>();

    // Move status
    app().registerProxy<StudiesMoveStatusProxy>();

    // Reviewed flag and deletion
    app().registerProxy<DeleteStudyProxy>();

    // Order exam
    app().registerProxy<OrderExamDataProxy>();
    // Both order exam models are registered whatever the edition, even where hasOrderExam is
    // false. Only DSProxy depends on a flag.
    app().registerProxy<OrderExamProxy>();

    // Worklists
    app().registerProxy<ScheduledProxy2>();
    app().registerProxy<CompletedProxy>();

    // Periodic tasks
    app().registerProxy<SchedulerProxy>();
}

void ViewPrepCommand::execute(Main* root)
{
    // The mediator takes the root by reference, so the pointer must not be null.
    app().registerMediator<ApplicationMediator2>(*root);
}
