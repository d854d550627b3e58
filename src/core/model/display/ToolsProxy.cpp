/*
 * Holds the state of the viewing tools of a panel: which are on, the window, zoom, rotation, shift
 * and ruler. Clicks enter through candidateForChangeSelect() and programmed changes mostly through
 * switchTool(), which leads there too; setters store a value and then announce it. The Cacher
 * exists only while a series is selected, and is told of the image, the window and cine play.
 * Tools marked singlton exclude one another, with the active one kept in _currentSingltonTool.
 */
#include "core/model/display/ToolsProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/ToolNotification.h"
#include "records/library/ImageInfo.h"
#include "records/library/Modality.h"
#include "services/cache/Cacher.h"
#include "skins/ButtonSkins.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the present zoom that one step adds or takes.
constexpr double ZOOM_SENSITIVITY = 0.05;
constexpr double FAST_DRAG_SPEED = 1.5;
// The smallest change of the window, in its own units, that a drag above FAST_DRAG_SPEED makes.
constexpr double LEAST_FAST_STEP = 50;

// Builds new records on each call. onRegister() takes them as the tools, and clear() reads only
// which of them start out allowed.
std::vector<ToolInfo> startingTools(bool mini)
{
    return {
        {.name = Tool::WINDOW_PRESETS,
         .isSelected = true,
         .index = 0,
         .skinnClass = mini ? WLCalloutButtonSkinMini2 : WLCalloutButtonSkin2,
         .sourceList = WindowLevelPresets().getPresetsList(Modality::DEFAULT),
         .type = ToolsListElementType::CALLOUT_BUTTON},
        {.name = Tool::ROTATE_PRESETS,
         .isSelected = true,
         .skinnClass = mini ? RotateCalloutButtonSkinMini2 : RotateCalloutButtonSkin2,
         .allowMultipleSelection = true,
         .indexes = {0},
         .sourceList = RotateLevelPresets::getPresetsList(),
         .closeAfterSelection = true,
         .type = ToolsListElementType::CALLOUT_BUTTON},
        {.icon = Icon{"invert_colors"}, .name = Tool::INVERT, .singlton = true},
        {.icon = Icon{"straighten"}, .name = Tool::MEASURE, .singlton = true},
        {.icon = Icon{"edit"}, .name = Tool::PEN, .singlton = true},
        {.icon = Icon{"border_inner"}, .name = Tool::REF_LINES, .isSelected = true},
        {.icon = Icon{"replay"}, .name = Tool::RESET},
        {.icon = Icon{"play_arrow"}, .name = Tool::CINE},
        {.icon = Icon{"near_me"}, .name = Tool::CURSOR, .allowed = false},
        {.icon = Icon{"share"}, .name = Tool::SHARE},
    };
}

CacherOptions cacherOptions()
{
    const AccessesModelProxy* accesses = app().getAccessesProxy();
    return {{accesses->amfSource(), accesses->amfDestination(), accesses->amfEndpoint(),
             accesses->amfChannelId(), accesses->amfChannelURI()},
            SaveImageOptions(WindowLevelPresets::fixedWindows())};
}

} // namespace

ToolsProxyBase::ToolsProxyBase(QString name)
    : Proxy(std::move(name)), _seriesModality(Modality::DEFAULT)
{
}

// Defined here, where the included Cacher.h makes the type that the unique_ptr deletes complete.
ToolsProxyBase::~ToolsProxyBase() = default;

void ToolsProxyBase::onRegister()
{
    // Each proxy gets records of its own, so selecting a tool in one panel leaves the others
    // alone.
    for (const ToolInfo& tool : startingTools(app().isMini()))
        _toolsList.push_back(std::make_shared<ToolInfo>(tool));
}

void ToolsProxyBase::onRemove()
{
    _cacher.reset();
}

// Gives null for an unknown name. Callers that use the result unchecked depend on startingTools()
// listing that name.
ToolPtr ToolsProxyBase::getToolInfoByName(const QString& name) const
{
    const auto found = std::ranges::find(_toolsList, name, &ToolInfo::name);
    return found == _toolsList.end() ? nullptr : *found;
}

bool ToolsProxyBase::isOn(const QString& name) const
{
    const ToolPtr tool = getToolInfoByName(name);
    return tool && tool->isSelected;
}

std::vector<ToolPtr> ToolsProxyBase::getAllowedToolList() const
{
    std::vector<ToolPtr> allowed;
    std::ranges::copy_if(_toolsList, std::back_inserter(allowed), &ToolInfo::allowed);
    return allowed;
}

void ToolsProxyBase::setAllowedTools(const QStringList& names)
{
    // The names replace the former choice and do not add to it: a tool left out is no longer
    // allowed.
    for (const ToolPtr& tool : _toolsList)
        tool->allowed = names.contains(tool->name);
    announce(ToolNotification::ALLOWED_TOOL_LIST_CHANGED, getAllowedToolList());
}

void ToolsProxyBase::candidateForChangeSelect(const ToolPtr& tool)
{
    if (tool->name == Tool::SHARE)
        return;
    // Both states are taken before the change, because the steps below compare them with the
    // outcome.
    const ToolPtr previous = _currentSingltonTool;
    const bool wasMeasuring = isOn(Tool::MEASURE);
    // resetTools() comes back into this method through switchTool() for each tool it turns off.
    if (tool->name == Tool::RESET)
        resetTools();
    else
        toggle(tool);
    // The display starts every measuring blank, and peers must not be sent a line that it lacks.
    if (isOn(Tool::MEASURE) != wasMeasuring)
        setRulerInfo(std::nullopt);
    // Runs after the new state is complete, since the announcements read it through isOn().
    announceSingletons(previous);
    if (tool->name == Tool::CINE) {
        sendNotification(tool->isSelected ? PlayNotification::START_PLAYING
                                          : PlayNotification::STOP_PLAYING);
    }
}

// Does nothing for an unknown name or a tool already in the wanted state; otherwise it has the
// full effect of a click.
void ToolsProxyBase::switchTool(const QString& name, bool on)
{
    if (const ToolPtr tool = getToolInfoByName(name); tool && tool->isSelected != on)
        candidateForChangeSelect(tool);
}

void ToolsProxyBase::toggle(const ToolPtr& tool)
{
    // Read before the exclusive tool is switched off below. If that is this same tool, a later
    // reading would find it off and turn it on again.
    const bool on = !tool->isSelected;
    if (tool->singlton) {
        if (_currentSingltonTool)
            _currentSingltonTool->set(&ToolInfo::isSelected, false);
        // With PEN on, toggling INVERT turns PEN off and puts INVERT here; toggling INVERT again
        // leaves null.
        _currentSingltonTool = on ? tool : nullptr;
    }
    tool->set(&ToolInfo::isSelected, on);
    announce(ToolNotification::ACTIVE_TOOL_CHANGE, tool->name);
    if (tool->name == Tool::CURSOR)
        announce(ToolNotification::CURSOR_ENABLED_CHANGED, on);
}

// Announces only the displays that the former or the present exclusive tool concerns. Going from
// PEN to MEASURE shows the measure and hides the canvas, but leaves the filters unmentioned.
void ToolsProxyBase::announceSingletons(const ToolPtr& previous) const
{
    const ToolPtr current = _currentSingltonTool;
    const auto involves = [&](Word name) {
        return (previous && previous->name == name) || (current && current->name == name);
    };
    if (involves(Tool::MEASURE))
        announce(DataNotification::MEASURE_SHOWN, isOn(Tool::MEASURE));
    if (involves(Tool::INVERT))
        announce(DataNotification::FILTERS_UPDATED, getFiltersList());
    if (involves(Tool::PEN))
        announce(DataNotification::CANVAS_SHOWN, isOn(Tool::PEN));
}

std::vector<ColorMatrix> ToolsProxyBase::getFiltersList() const
{
    return isOn(Tool::INVERT) ? std::vector{INVERT_MATRIX} : std::vector<ColorMatrix>();
}

// Takes over a state without the announcements that toggle() makes. The name must be one of the
// listed tools.
void ToolsProxyBase::syncTool(const QString& name, bool on)
{
    const ToolPtr tool = getToolInfoByName(name);
    tool->set(&ToolInfo::isSelected, on);
    // Gives up the exclusive place, so that a tool already off is not treated as the active one.
    if (!on && _currentSingltonTool == tool)
        _currentSingltonTool = nullptr;
}

void ToolsProxyBase::setSeriesModality(const QString& modality)
{
    // Only CT has presets of its own here; another modality, such as MR, uses the default list.
    _seriesModality = modality == Modality::CT ? Modality::CT : Modality::DEFAULT;
    getToolInfoByName(Tool::WINDOW_PRESETS)
        ->set(&ToolInfo::sourceList, _windowPresetStorage.getPresetsList(_seriesModality));
}

void ToolsProxyBase::setOriginAndDefaultWindowLevel(const ImagePtr& image)
{
    // The Cacher hears of the new image before the window is worked out for it below.
    if (std::exchange(_selectedImage, image) != image && _cacher)
        _cacher->updateSelectedImage(image);

    // Must be read before _origin is replaced. An origin equal to a plain WLVO means that none was
    // known.
    const bool isFirstOrigin = _origin == WLVO();
    _origin = image ? WLVO{image->defaultWindowWidth, image->defaultWindowCenter} : WLVO();
    _windowPresetStorage.setOrigin(_origin, _seriesModality);
    // The default preset follows each image's own window, while another preset keeps its window
    // from image to image.
    if (isFirstOrigin || _currentWLPreset == WindowLevelPresets::DEFAULT) {
        setWindowLevelPreset(WindowLevelPresets::DEFAULT);
    } else {
        announceWindow();
        updateImageForCurrentWLForCT();
    }
}

// Announces the window but does not pass it to the Cacher; updateImageForCurrentWLForCT() is the
// step that does.
void ToolsProxyBase::setWindowLevel(double width, double center)
{
    _window = {width, center};
    announceWindow();
}

void ToolsProxyBase::setWindowLevelPreset(const QString& name)
{
    if (const auto* row = _windowPresetStorage.getObjectByName(name, _seriesModality)) {
        // The name goes first because announceWindow() compares the window with the row of the
        // current preset. In the other order the former preset's row would not match, and the
        // choice would turn into CUSTOM.
        setCurrentWLPreset(name);
        setWindowLevel(row->window.windowWidth, row->window.windowCenter);
        updateImageForCurrentWLForCT();
    } else if (name == WindowLevelPresets::CUSTOM) {
        // CUSTOM without a row of its own only changes the name and keeps the present window.
        setCurrentWLPreset(name);
    }
}

void ToolsProxyBase::setCurrentWLPreset(const QString& name)
{
    _currentWLPreset = name;
    getToolInfoByName(Tool::WINDOW_PRESETS)
        ->set(&ToolInfo::index, _windowPresetStorage.getIndexByName(name, _seriesModality));
}

void ToolsProxyBase::announceWindow()
{
    // Without a usable origin the window is announced as it is, neither limited nor compared with
    // its preset.
    if (_origin.windowWidth >= 1 && !std::isnan(_origin.windowCenter)) {
        _window.windowWidth = std::max(_window.windowWidth, 1.0);
        const auto* row = _windowPresetStorage.getObjectByName(_currentWLPreset, _seriesModality);
        // Leaving the values of a preset ends it: moving a width of 400 to 401 selects CUSTOM.
        if (row && row->window != _window)
            setCurrentWLPreset(WindowLevelPresets::CUSTOM);
    }
    announce(DataNotification::WINDOW_LEVEL_CHANGE, _window);
}

void ToolsProxyBase::increaseValueOfCurrentTool(const QString& axis, double speed)
{
    stepWindow(axis, speed, 1);
}

void ToolsProxyBase::decreaseValueOfCurrentTool(const QString& axis, double speed)
{
    stepWindow(axis, speed, -1);
}

// Moves the centre along x and the width along any other axis. A slow increase takes a centre of
// 40 to 41, but a width of 400 to 399, because the width is subtracted.
void ToolsProxyBase::stepWindow(const QString& axis, double speed, int direction)
{
    // While an exclusive tool is active, a drag does not alter the window.
    if (_currentSingltonTool)
        return;
    const auto step = [&](double value, double factor) {
        const bool fast = std::abs(speed) > FAST_DRAG_SPEED;
        // The lower limit keeps a fast step at 50 or more even when the product is small or
        // negative, as it can be for a negative centre.
        return direction * (fast ? std::max(LEAST_FAST_STEP, std::ceil(value * factor)) : 1);
    };
    if (axis == "x")
        _window.windowCenter += step(_window.windowCenter, WINDOW_CENTRE_FACTOR);
    else
        _window.windowWidth -= step(_window.windowWidth, WINDOW_WIDTN_FACTOR);
    announceWindow();
}

void ToolsProxyBase::updateImageForCurrentWLForCT()
{
    // Nothing is lost without a Cacher, since updateSelectedSeries() repeats this call for the one
    // it creates.
    if (_cacher)
        _cacher->updateWL(_window, _currentWLPreset == WindowLevelPresets::DEFAULT);
}

void ToolsProxyBase::setZoomLevel(double value, bool absolute)
{
    // A step from a fit that is not known yet would give a negative zoom, which turns the picture.
    if (!absolute && !(effectiveZoom() > 0 && effectiveZoom() + value > 0))
        return;
    _zoomLevel = absolute ? value : effectiveZoom() + value;
    // Reached only when the zoom was really set, so a refused step is not announced.
    announce(DataNotification::ZOOM, _zoomLevel);
}

void ToolsProxyBase::increaseZoomLevel()
{
    stepZoom(ZOOM_SENSITIVITY);
}

void ToolsProxyBase::decreaseZoomLevel()
{
    stepZoom(-ZOOM_SENSITIVITY);
}

void ToolsProxyBase::stepZoom(double share)
{
    // Steps are proportional: from 2 one step up gives 2.1. Up and down do not cancel exactly, as
    // 1 becomes 1.05 and then 0.9975.
    setZoomLevel(effectiveZoom() * share, false);
}

void ToolsProxyBase::syncZoom(double scale)
{
    _preferredZoomLevel = scale;
    // A scale of 0 marks a ruler set before the zoom was known. It gets its scale here without a
    // RULER_INFO_CHANGED.
    if (_rulerInfo && _rulerInfo->scale == 0)
        _rulerInfo = rulerInfoAtCurrentZoom();
    announce(DataNotification::ZOOM_SYNCHRONIZED, scale);
}

void ToolsProxyBase::setRotaionLevel(double value, bool absolute)
{
    // A relative turn is added without wrapping, so 270 and 90 give 360.
    _rotationLevel = absolute ? value : _rotationLevel + value;
    announce(DataNotification::ROTATION, _rotationLevel);
}

void ToolsProxyBase::setFlipValue(const Flip& flip)
{
    _flip = flip;
    announce(DataNotification::FLIP, flip);
}

// Reduces the ticked names to one angle and any flips. With ANGLE_0 current, ticking ANGLE_90 and
// FLIP_HOR beside it removes ANGLE_0 from the names, makes ANGLE_90 current and mirrors by the
// factors of FLIP_HOR.
void ToolsProxyBase::setRotatePresets(QStringList names)
{
    using namespace RotateLevelPresets;

    // The current angle is still ticked beside a newly chosen one, which replaces it.
    if (!names.removeOne(_currentRotatePreset))
        _currentRotatePreset = ANGLE_0;
    // The first match wins, so the larger of two new angles is taken. Without a match the angle
    // settled above remains.
    for (const Word angle : {ANGLE_270, ANGLE_180, ANGLE_90, ANGLE_0}) {
        if (names.contains(angle)) {
            _currentRotatePreset = angle;
            break;
        }
    }

    QList<int> indexes{getIndexByName(_currentRotatePreset)};
    // Starts from an unset Flip each time, so a flip that is no longer ticked is undone.
    Flip flip;
    for (const Word name : {FLIP_HOR, FLIP_VERT}) {
        if (names.contains(name)) {
            indexes << getIndexByName(name);
            flip.xFlip *= getObjectByName(name)->sx;
            flip.yFlip *= getObjectByName(name)->sy;
        }
    }
    getToolInfoByName(Tool::ROTATE_PRESETS)->set(&ToolInfo::indexes, indexes);
    setRotaionLevel(getObjectByName(_currentRotatePreset)->an);
    setFlipValue(flip);
}

void ToolsProxyBase::setXYShift(const QPointF& shift)
{
    _xyShift = shift;
    announce(ToolNotification::XY_SHIFT_UPDATED, shift);
}

// Returns a rescaled copy and leaves the stored ruler as it is.
std::optional<RulerInfo> ToolsProxyBase::rulerInfoAtCurrentZoom() const
{
    return _rulerInfo ? std::optional(_rulerInfo->atScale(effectiveZoom())) : std::nullopt;
}

void ToolsProxyBase::setRulerInfo(std::optional<RulerInfo> ruler)
{
    // The scale is filled in before the comparison, so that the stored and the announced ruler are
    // the same.
    if (ruler && ruler->scale == 0)
        ruler = ruler->atScale(effectiveZoom());
    if (std::exchange(_rulerInfo, ruler) != ruler)
        announce(ToolNotification::RULER_INFO_CHANGED, ruler);
}

void ToolsProxyBase::setCursorPosition(const QPointF& position)
{
    _cursorPosition = position;
    announce(ToolNotification::CURSOR_POSITION_CHANGED, position);
}

// Gives the new series a Cacher of its own; null leaves the panel without one. Choosing the same
// series again keeps the existing Cacher and ruler.
void ToolsProxyBase::updateSelectedSeries(const SeriesPtr& series)
{
    if (std::exchange(_selectedSeries, series) == series)
        return;
    _cacher.reset();
    setRulerInfo(std::nullopt);
    if (!series)
        return;
    _cacher = std::make_unique<Cacher>(cacherOptions(), series);
    // The new Cacher is brought up to date from the kept state, because these values may have been
    // set before it existed.
    _cacher->updatePlaying(_isPlaying);
    _cacher->updateSelectedImage(_selectedImage);
    updateImageForCurrentWLForCT();
}

// The argument is ignored, as the Cacher already has the series it was created with.
void ToolsProxyBase::updateImageListOfCTStudy(const SeriesPtr&)
{
    if (_cacher)
        _cacher->updateImageList();
}

void ToolsProxyBase::updateIsPlaying(bool playing)
{
    // Kept even without a Cacher, for the next one that is created.
    _isPlaying = playing;
    if (_cacher)
        _cacher->updatePlaying(playing);
}

// Restores how the picture looks. MEASURE and CINE are left on, as turning those off belongs to
// resetButtons().
void ToolsProxyBase::resetTools()
{
    setZoomLevel(FIT);
    setXYShift({});
    setRotatePresets({RotateLevelPresets::ANGLE_0});
    switchTool(Tool::INVERT, false);
    setWindowLevelPreset(WindowLevelPresets::DEFAULT);
    switchTool(Tool::PEN, false);
    switchTool(Tool::CURSOR, false);
}

void ToolsProxyBase::resetButtons()
{
    for (const ToolPtr& tool : _toolsList) {
        // These two keep their state. The rest go through switchTool(), so a running CINE also
        // sends STOP_PLAYING.
        if (tool->name != Tool::ROTATE_PRESETS && tool->name != Tool::REF_LINES)
            switchTool(tool->name, false);
    }
}

void ToolsProxyBase::reset()
{
    resetTools();
    resetButtons();
}

void ToolsProxyBase::clear()
{
    // Goes first so that the Cacher is gone, and the resets below ask it for no further work.
    updateSelectedSeries(nullptr);
    setOriginAndDefaultWindowLevel();
    // Still needed when no series was selected, because updateSelectedSeries() then returns before
    // it drops the ruler.
    setRulerInfo(std::nullopt);
    reset();

    QStringList allowed;
    // Restores the allowed tools of the start, which leave out CURSOR.
    for (const ToolInfo& tool : startingTools(app().isMini())) {
        if (tool.allowed)
            allowed << tool.name;
    }
    setAllowedTools(allowed);
}
