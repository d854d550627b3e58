// Shows one image with the overlays that belong to it. It holds no tool state: its screen passes
// the values in, and hears of the user's gestures through ImageDispalyEvent.
#pragma once

#include "objects/display/ImageTransform.h"
#include "objects/display/WindowedPicture.h"
#include "platform/base/Subscription.h"
#include "records/Fwd.h"
#include "records/display/RulerInfo.h"

#include <QWidget>

class Canvas;
class ImageGestures;
class Label;
class OrientationLetters;
class ReferenceLines;
class RulerArea;
class UserCursorManager;
struct ScaleBars;

class IImageDisplay {
public:
    virtual ~IImageDisplay() = default;

    virtual void setImage(const ImagePtr& image) = 0;
    /// Shows no image, hides ruler and canvas, and goes back to fitting.
    virtual void resetImage() = 0;
    virtual void resetPosition() = 0;
    /// They act on the picture alone, after the window.
    virtual void setFilters(const std::vector<ColorMatrix>& filters) = 0;
    virtual void setFlip(const Flip& flip) = 0;
    /// Degrees, clockwise.
    virtual void setImageRotation(double rotation) = 0;
    /// -1 fits the picture.
    virtual void setZoom(double zoom) = 0;
    virtual void setRulerEnabled(bool enabled) = 0;
    /// Refused without a picture.
    virtual void setRulerShown(bool shown) = 0;
    /// The window to show, whatever window the picture was rendered at.
    virtual void updateCurrentWindowLevel(double width, double center) = 0;
    /// The pan offset.
    virtual QPointF imageCenterPosition() const = 0;
    virtual void setImageCenterPosition(const QPointF& position) = 0;
    virtual bool canvasShown() const = 0;
    /// Refused without a picture.
    virtual void setCanvasShown(bool shown) = 0;
    virtual void clearCanvas() = 0;
};

class ImageDisplay : public QWidget, public IImageDisplay {
public:
    static constexpr double DEFAULT_ZOOM_LEVEL = -1;
    static constexpr double DEFAULT_ROTATION_LEVEL = 0;
    /// The size, at 160 dpi, up to which fitting enlarges a small picture.
    static constexpr int MIN_DEF_IMAGE_SIZE = 512;

    ImageDisplay();
    ~ImageDisplay() override;

    void setImage(const ImagePtr& image) override;
    void resetImage() override;
    void resetPosition() override { setImageCenterPosition({}); }
    void setFilters(const std::vector<ColorMatrix>& filters) override;
    void setFlip(const Flip& flip) override;
    void setImageRotation(double rotation) override;
    void setZoom(double zoom) override;
    void setRulerEnabled(bool enabled) override;
    void setRulerShown(bool shown) override;
    void updateCurrentWindowLevel(double width, double center) override;
    QPointF imageCenterPosition() const override { return _transform.pan; }
    void setImageCenterPosition(const QPointF& position) override;
    bool canvasShown() const override { return _canvas != nullptr; }
    void setCanvasShown(bool shown) override;
    void clearCanvas() override;

    /// Shuts off the gestures and the ruler.
    bool restrictedMode() const { return _restrictedMode; }
    void setRestrictedMode(bool restricted);
    /// Ignored while no ruler is shown.
    void setRulerInfo(const std::optional<RulerInfo>& info);
    QRgb lineColor() const { return _lineColor; }
    void setLineColor(QRgb color);
    bool cursorsEnabled() const { return _cursors != nullptr; }
    void setCursorsEnabled(bool enabled);
    RLDataPtr rlData() const;
    void setRlData(const RLDataPtr& slices);

    const ImagePtr& image() const { return _image; }
    /// As it was set; the zoom in effect is that of transform().
    double zoom() const { return _zoom; }
    bool hasPicture() const { return !_picture.isNull(); }
    const ImageTransform& transform() const { return _transform; }
    /// Whether a touch is for the window, the zoom or a pan rather than for the ruler or the pen.
    bool takesGestures() const;
    /// Whether the picture or a text lies at this point.
    bool hasContentAt(QPointF point) const;

    // Each overlay is null while it is not shown.
    const RulerArea* ruler() const { return _ruler.get(); }
    const Canvas* canvas() const { return _canvas.get(); }
    const ScaleBars* scaleBars() const { return _scaleBars.get(); }
    const ReferenceLines* referenceLines() const { return _referenceLines.get(); }
    UserCursorManager* userCursorManager() const { return _cursors.get(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void routeTouchesToOverlays();
    void takePicture();
    void applyFilters();
    void rescale();
    void arrangeOverlays();
    void showDistance();

    ImagePtr _image;
    Subscription _imageChanged;
    QByteArray _shownBytes;
    WindowedPicture _picture;
    WLVO _window;
    std::vector<ColorMatrix> _filters;
    ImageTransform _transform;
    double _zoom = DEFAULT_ZOOM_LEVEL;
    QRgb _lineColor;
    bool _restrictedMode = false;

    Label* _distanceLabel;
    std::unique_ptr<OrientationLetters> _letters;
    std::unique_ptr<ScaleBars> _scaleBars;
    std::unique_ptr<ReferenceLines> _referenceLines;
    std::unique_ptr<RulerArea> _ruler;
    std::unique_ptr<Canvas> _canvas;
    std::unique_ptr<UserCursorManager> _cursors;
    std::unique_ptr<ImageGestures> _gestures;
};
