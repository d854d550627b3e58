/*
 * Passes tool requests on to the tools of a panel, and play requests to the cine model. Depending
 * on the command, a missing key means all allowed panels, the active panel or the tools that
 * getToolProxy() gives without a key. UpdateAllowedToolListCommand also remembers, per panel key,
 * what it last chose the tools for, so that a repeated run does not set the same list again.
 */
#include "core/controller/display/ToolCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"

namespace {

/// What a panel's tools were last chosen for. A new panel's tools suit the defaults.
struct Occasion {
    // These defaults do two jobs: they stand for a key not yet in the map, and the study type also
    // applies when the panel has no study.
    QString userType = UserType::NONE;
    QString studyType = StudyType::DICOM;

    bool operator==(const Occasion&) const = default;
};

// The map lives in TempProxy, so it outlasts the single run of a command.
constexpr TempKey<std::map<QString, Occasion>> OCCASIONS{Word{"UpdateAllowedToolListCommand"}};

QStringList toolsFor(const Occasion& occasion)
{
    // A SUPER_USER gets the full list with the cursor in place of the pen, and NONE gets it with
    // the pen. Any other role gets the cursor alone, whatever the study.
    const bool presents = occasion.userType == UserType::SUPER_USER;
    if (!presents && occasion.userType != UserType::NONE)
        return {Tool::CURSOR};

    QStringList tools{Tool::ROTATE_PRESETS, Tool::INVERT, Tool::RESET,
                      presents ? Tool::CURSOR : Tool::PEN};
    if (occasion.studyType != StudyType::NON_DICOM)
        tools << Tool::WINDOW_PRESETS << Tool::MEASURE << Tool::CINE;
    return tools;
}

ToolsProxyBase* toolsOrActive(const QString& key)
{
    return app().getToolProxy(key.isEmpty() ? app().getViewProxy()->activeKey() : key);
}

} // namespace

void ChangeActiveToolCommand::execute(const CATCData& request, const QString& key)
{
    const QStringList keys = key.isEmpty() ? app().getViewProxy()->allowedKeys() : QStringList(key);
    for (const QString& each : keys) {
        // A key without tools is skipped, and the other panels are still switched.
        if (auto* tools = app().getToolProxy(each))
            tools->switchTool(request.name, request.activity);
    }
}

void UpdateAllowedToolListCommand::execute()
{
    const QString key = app().getViewProxy()->activeKey();
    Occasion occasion{app().mediaConnector()->userType()};
    if (const StudyPtr study = app().dicomLibrary()->getSelectedStudy(key))
        occasion.studyType = study->type;
    // The exchange stores the new occasion and returns the old one, so one statement both compares
    // and remembers. For a new key with role NONE and a DICOM study the old value is the default,
    // the two are equal and nothing is set. If a NON_DICOM study follows, they differ and the
    // shorter list is set.
    if (std::exchange(app().tempProxy()->getProperty(OCCASIONS)[key], occasion) != occasion)
        app().getToolProxy(key)->setAllowedTools(toolsFor(occasion));
}

void UpdateAllowedToolListCommand::forgetKey(const QString& key)
{
    // The next run compares with the defaults again. That fits only if the panel's tools are new
    // too; tools narrowed earlier would keep their list when the occasion equals the defaults.
    app().tempProxy()->getProperty(OCCASIONS).erase(key);
}

void SetXYShiftCommand::execute(const QPointF& shift, const QString& key)
{
    // An empty key does not mean the active panel here, unlike in toolsOrActive.
    if (auto* tools = key.isEmpty() ? app().getToolProxy() : app().getToolProxy(key))
        tools->setXYShift(shift);
}

void SetDeltaXYShiftCommand::execute(const QPointF& delta)
{
    app().getToolProxy()->setDeltaXYShift(delta);
}

void SetZoomCommand::execute(double zoom)
{
    app().getToolProxy()->setZoomLevel(zoom);
}

void ChangeFlipCommand::execute(const Flip& flip)
{
    app().getToolProxy()->setFlipValue(flip);
}

void SetRotationCommand::execute(double degrees)
{
    app().getToolProxy()->setRotaionLevel(degrees);
}

void SetWindowLevelCommand::execute(const WLVO& window)
{
    ToolsProxyBase* tools = app().getToolProxy();
    // An unchanged window ends here and spares the image update.
    if (tools->window() == window)
        return;
    // The values must be stored first, since the update below is given none of its own.
    tools->setWindowLevel(window.windowWidth, window.windowCenter);
    tools->updateImageForCurrentWLForCT();
}

void ChangeRulerInfoCommand::execute(const std::optional<RulerInfo>& ruler, const QString& key)
{
    if (auto* tools = toolsOrActive(key))
        tools->setRulerInfo(ruler);
}

void SetCursorEnabledCommand::execute(bool enabled)
{
    app().getToolProxy()->switchTool(Tool::CURSOR, enabled);
}

void ChangeRotationLevelCommand::execute(const TransformData& rotation, const QString& key)
{
    if (auto* tools = toolsOrActive(key))
        tools->setRotaionLevel(rotation.value, rotation.absolute);
}

void StartPlayCommand::execute()
{
    app().getPlayingProxy()->play();
}

void StopPlayCommand::execute()
{
    app().getPlayingProxy()->stop();
}

void ChangePlaySpeedCommand::execute(double factor)
{
    app().getPlayingProxy()->setFactor(factor);
}
