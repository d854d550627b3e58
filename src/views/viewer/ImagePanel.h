// An image display with the facts of its study, series and image around it. The tablet viewer has
// up to four, the phone viewer one.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"
#include "records/Fwd.h"
#include "records/display/ToolValues.h"
#include "views/core/ScreenContracts.h"

class BusyIndicator;
class CPCalloutButton;
class ImageDisplay;
class Label;
class ProgressBar;

/// What a panel adds to its display. Values that concern the display alone go straight to it.
class IImagePanel {
public:
    virtual ~IImagePanel() = default;

    virtual QWidget* widget() = 0;
    virtual ImageDisplay& imageDisplay() const = 0;

    virtual const StudyPtr& selectedStudy() const = 0;
    virtual void setSelectedStudy(const StudyPtr& study) = 0;
    virtual const SeriesPtr& selectedSeries() const = 0;
    virtual void setSelectedSeries(const SeriesPtr& series) = 0;
    virtual void setSelectedImage(const ImagePtr& image) = 0;
    /// Also hides ruler and canvas, and goes back to fitting.
    virtual void resetImage() = 0;

    virtual void setZoomLevel(double zoom) = 0;
    virtual void setWL(const WLVO& window) = 0;
    /// The colour picker comes and goes with the canvas.
    virtual void setCanvasShown(bool shown) = 0;
    virtual QRgb drawingColor() const = 0;
    virtual void setDrawingColor(QRgb color) = 0;

    virtual bool overlayShown() const = 0;
    virtual void setOverlayShown(bool shown) = 0;
    virtual void setShowCacheUpdateBar(bool shown) = 0;
    /// The frame is drawn while both are set.
    virtual void setActive(bool active) = 0;
    virtual void setUseActiveFlame(bool use) = 0;

    /// The user has touched the panel and let go.
    Signal<> tapped;
};

/// Raises ViewEvent::COLOR_CHANGED when the user picks another pen colour.
class ImagePanel : public Box, public IImagePanel, public IDemoView {
public:
    /// A tablet's panel always names its patient, series, image and window, and leaves out a fact
    /// that it lacks. A phone's shows all of its facts or none, with "---" for a missing one.
    enum Family { Tablet, Phone };

    explicit ImagePanel(Family family = Tablet);

    QWidget* widget() override { return this; }
    ImageDisplay& imageDisplay() const override { return *_display; }

    const StudyPtr& selectedStudy() const override { return _study; }
    void setSelectedStudy(const StudyPtr& study) override;
    const SeriesPtr& selectedSeries() const override { return _series; }
    void setSelectedSeries(const SeriesPtr& series) override;
    void setSelectedImage(const ImagePtr& image) override;
    void resetImage() override;

    void setZoomLevel(double zoom) override;
    void setWL(const WLVO& window) override;
    void setCanvasShown(bool shown) override;
    QRgb drawingColor() const override;
    void setDrawingColor(QRgb color) override;

    bool overlayShown() const override { return _overlayShown; }
    void setOverlayShown(bool shown) override;
    void setShowCacheUpdateBar(bool shown) override;
    void setActive(bool active) override;
    void setUseActiveFlame(bool use) override;
    bool isFramed() const { return _active && _useActiveFlame; }

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

private:
    Box* buildOverlay();
    void showColorPicker();
    void showFacts();
    void showNotice();
    void showFact(Label* label, const QString& text, bool essential, const QString& caption = {});
    QString windowText() const;

    Family _family;
    ImageDisplay* _display;
    CPCalloutButton* _colorPicker;
    ProgressBar* _cacheRange;
    QWidget* _frame;
    Box* _overlay = nullptr;
    Label* _patientName = nullptr;
    Label* _accessionNumber = nullptr;
    Label* _studyDate = nullptr;
    Label* _seriesDescription = nullptr;
    Label* _imageNumber = nullptr;
    Label* _imageSize = nullptr;
    Label* _zoom = nullptr;
    Label* _windowLevel = nullptr;
    Label* _orientation = nullptr;
    Label* _position = nullptr;
    /// Says why the panel shows no picture, since black alone could be an image.
    Label* _notice;
    BusyIndicator* _loading;
    Box* _noticeGroup = nullptr;

    StudyPtr _study;
    SeriesPtr _series;
    Subscription _studyChanged;
    Subscription _seriesChanged;
    WLVO _window;
    /// The zoom that was given, or the one at which the display has fitted the picture.
    double _shownZoom;
    bool _demo = false;
    bool _overlayShown;
    bool _active = false;
    bool _useActiveFlame = false;
};
