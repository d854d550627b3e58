// What the viewing tools have set on one panel key. Its notifications carry its name as their type.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/Fwd.h"
#include "records/core/IClearable.h"
#include "records/display/Presets.h"
#include "records/display/RulerInfo.h"
#include "records/display/Tool.h"

class Cacher;

class ToolsProxyBase : public Proxy, public IClearable {
public:
    static constexpr ColorMatrix INVERT_MATRIX{-1, 255};
    /// The share of the current value by which a fast drag step moves it.
    static constexpr double WINDOW_WIDTN_FACTOR = 0.1;
    static constexpr double WINDOW_CENTRE_FACTOR = 0.1;
    /// The zoom level that fits the image to the display.
    static constexpr double FIT = -1;

    explicit ToolsProxyBase(QString name);
    ~ToolsProxyBase() override;

    // The tool strip

    const std::vector<ToolPtr>& getToolsList() const { return _toolsList; }
    ToolPtr getToolInfoByName(const QString& name) const;
    bool isOn(const QString& name) const;
    std::vector<ToolPtr> getAllowedToolList() const;
    void setAllowedTools(const QStringList& names);
    /// Switches a tool on or off, allowed or not.
    void candidateForChangeSelect(const ToolPtr& tool);
    /// Switches the tool of that name unless it is as wanted already.
    void switchTool(const QString& name, bool on);
    std::vector<ColorMatrix> getFiltersList() const;
    /// The display's reports that it has dropped or refused the ruler or the canvas. They are not
    /// announced.
    void syncMeasureEnabled(bool on) { syncTool(Tool::MEASURE, on); }
    void syncCanvasEnabled(bool on) { syncTool(Tool::PEN, on); }

    // Window and level

    WLVO window() const { return _window; }
    double windowWidth() const { return _window.windowWidth; }
    double windowCenter() const { return _window.windowCenter; }
    const QString& getWindowLevelPreset() const { return _currentWLPreset; }
    /// "CT" or "default".
    const QString& seriesModality() const { return _seriesModality; }
    void setSeriesModality(const QString& modality);
    /// Takes a newly selected image, whose own window becomes the "Default" preset.
    void setOriginAndDefaultWindowLevel(const ImagePtr& image = {});
    void setWindowLevel(double width, double center);
    void setWindowLevelPreset(const QString& name);
    /// One step of a drag: "x" moves the centre, any other axis the width. `speed` is in pixels a
    /// millisecond.
    void increaseValueOfCurrentTool(const QString& axis = {}, double speed = 0);
    void decreaseValueOfCurrentTool(const QString& axis = {}, double speed = 0);
    /// Asks the server for the pictures at the current window.
    void updateImageForCurrentWLForCT();

    // Geometry

    double zoomLevel() const { return _zoomLevel; }
    /// The zoom at which the display last fitted the image.
    double preferredZoomLevel() const { return _preferredZoomLevel; }
    /// Not above 0 while the image is to be fitted and there is none.
    double effectiveZoom() const { return _zoomLevel == FIT ? _preferredZoomLevel : _zoomLevel; }
    void setZoomLevel(double value, bool absolute = true);
    void increaseZoomLevel();
    void decreaseZoomLevel();
    void syncZoom(double scale);

    double rotationLevel() const { return _rotationLevel; }
    void setRotaionLevel(double value, bool absolute = true);
    Flip flipValue() const { return _flip; }
    void setFlipValue(const Flip& flip);
    /// Takes the names that are ticked in the rotate callout.
    void setRotatePresets(QStringList names);

    QPointF getXYShift() const { return _xyShift; }
    void setXYShift(const QPointF& shift);
    void setDeltaXYShift(const QPointF& delta) { setXYShift(_xyShift + delta); }

    /// With the zoom at which it was drawn or received.
    const std::optional<RulerInfo>& rulerInfo() const { return _rulerInfo; }
    /// As a conference peer expects it.
    std::optional<RulerInfo> rulerInfoAtCurrentZoom() const;
    void setRulerInfo(std::optional<RulerInfo> ruler);

    QPointF cursorPosition() const { return _cursorPosition; }
    void setCursorPosition(const QPointF& position);

    // Series and play

    void updateSelectedSeries(const SeriesPtr& series);
    /// The selected series has gained or lost loaded images.
    void updateImageListOfCTStudy(const SeriesPtr& series = {});
    void updateIsPlaying(bool playing);

    // Resets

    /// Zoom, pan, rotation, flip, window, and the tools "Invert", "Pen" and "Cursor".
    void resetTools();
    /// Switches every tool off, apart from the rotate presets and the reference lines.
    void resetButtons();
    /// Both of the above.
    void reset();
    /// Leaves nothing of the user who signs out.
    void clear() override;

private:
    void onRegister() override;
    void onRemove() override;

    template <class Body>
    void announce(Notification<Body> notification, const std::type_identity_t<Body>& body) const
    {
        sendNotification(notification, body, proxyName());
    }

    void toggle(const ToolPtr& tool);
    void announceSingletons(const ToolPtr& previous) const;
    void syncTool(const QString& name, bool on);
    void setCurrentWLPreset(const QString& name);
    void announceWindow();
    void stepWindow(const QString& axis, double speed, int direction);
    void stepZoom(double share);

    std::vector<ToolPtr> _toolsList;
    ToolPtr _currentSingltonTool;

    WindowLevelPresets _windowPresetStorage;
    QString _seriesModality;
    QString _currentWLPreset = WindowLevelPresets::DEFAULT;
    WLVO _origin;
    WLVO _window;

    double _zoomLevel = FIT;
    double _preferredZoomLevel = 1;
    double _rotationLevel = 0;
    QString _currentRotatePreset = RotateLevelPresets::ANGLE_0;
    Flip _flip;
    QPointF _xyShift;
    QPointF _cursorPosition;
    std::optional<RulerInfo> _rulerInfo;

    SeriesPtr _selectedSeries;
    ImagePtr _selectedImage;
    bool _isPlaying = false;
    std::unique_ptr<Cacher> _cacher;
};

/// The tool state of key "0", which lasts for the whole run.
class ToolsProxy : public ToolsProxyBase {
public:
    static constexpr Word NAME{"ToolsProxy"};

    ToolsProxy() : ToolsProxyBase(NAME) {}
};
