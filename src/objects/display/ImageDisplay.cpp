/*
 * Paints one picture through a shared ImageTransform and keeps the overlays in step with it.
 * Changes of colour go through applyFilters(), changes of geometry through arrangeOverlays(), and
 * a new image through takePicture(), which leads to both. rescale() settles the zoom in effect
 * before the overlays are arranged. The optional overlays exist only while shown, so a null
 * pointer is also the record that one is hidden.
 */
#include "objects/display/ImageDisplay.h"

#include "objects/display/Canvas.h"
#include "objects/display/DisplayRuler.h"
#include "objects/display/ImageDispalyEvent.h"
#include "objects/display/ImageGestures.h"
#include "objects/display/OrientationLetters.h"
#include "objects/display/ReferenceLinesArea.h"
#include "objects/display/UserCursorManager.h"
#include "objects/ruler/RulerArea.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/library/ImageInfo.h"
#include "services/cache/WLService.h"
#include "services/graphic/Color.h"

#include <QPainter>

namespace {

constexpr int HAND_SIZE = 40;
constexpr int HAND_MARGIN = 10;
constexpr double HAND_OPACITY = 0.4;
constexpr int PREFERRED_SIDE = 120;

// A width that is not a number fails the first comparison, so no separate test is needed for it.
bool isUsable(const WLVO& window)
{
    return window.windowWidth >= 1 && std::isfinite(window.windowWidth) &&
           std::isfinite(window.windowCenter);
}

bool isCalibrated(const ImageInfo& image)
{
    // One test of the sum covers both values: if either is infinite, so is the sum.
    return image.xSpacing > 0 && image.ySpacing > 0 &&
           std::isfinite(image.xSpacing + image.ySpacing);
}

} // namespace

ImageDisplay::ImageDisplay()
    : _lineColor(Color::RED), _distanceLabel(new Label({}, Label::Caption)),
      _letters(std::make_unique<OrientationLetters>(this)),
      _gestures(std::make_unique<ImageGestures>(*this))
{
    setObjectName("imageDisplay");
    // Qt then leaves out clearing the background, so paintEvent() has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _distanceLabel->setColor(Color::WHITE)->setBold(true)->setShadowed(true)->setParent(this);
    _distanceLabel->setObjectName("distanceLabel");
    // Touches on the label reach the display beneath it.
    _distanceLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    _distanceLabel->hide();
    addEventListener(this, RulerEvent::CHANGE, this, [this] { showDistance(); });
    routeTouchesToOverlays();
}

// Defined here because the unique pointers need the complete overlay classes to delete them.
ImageDisplay::~ImageDisplay() = default;

void ImageDisplay::routeTouchesToOverlays()
{
    // Wraps an action into a touch handler that first maps the pointer into overlay coordinates.
    // The action is generic because it gets either a Canvas or a RulerArea. With both shown, the
    // canvas takes the touch and the ruler gets nothing.
    const auto route = [this](auto act) {
        return [this, act](const Pointer& pointer) {
            const QPointF point = _transform.fromOverlay().inverted().map(pointer.position);
            if (_canvas)
                act(*_canvas, point);
            else if (_ruler)
                act(*_ruler, point);
        };
    };
    const auto release = route([](auto& overlay, QPointF) { overlay.release(); });

    Gestures& touches = Gestures::of(this);
    touches.pressed.connect(this, route([](auto& overlay, QPointF at) { overlay.press(at); }));
    touches.moved.connect(this, route([](auto& overlay, QPointF at) { overlay.moveTo(at); }));
    touches.left.connect(this, release);
    touches.released.connect(this, release);
}

void ImageDisplay::setImage(const ImagePtr& image)
{
    _image = image;
    _imageChanged = image ? image->imageChanged.connect([this] { takePicture(); }) : Subscription();
    takePicture();
}

void ImageDisplay::resetImage()
{
    // The image goes first, so the ruler and the canvas are removed with no picture left. Pan,
    // rotation, flip, window and filters keep their values for the next image.
    setImage(nullptr);
    setRulerShown(false);
    setCanvasShown(false);
    _zoom = DEFAULT_ZOOM_LEVEL;
    bubbleEvent(this, ImageDispalyEvent::SYNC_ZOOM_LEVEL, DEFAULT_ZOOM_LEVEL);
}

// Decodes at once, so that picture, letters, spacing and rendered window always change together.
void ImageDisplay::takePicture()
{
    const QByteArray bytes = _image ? _image->image() : QByteArray();
    // Compares buffers, not contents, which is cheap enough for every change notice. Holding on to
    // `_shownBytes` keeps the old buffer alive, so a new one cannot turn up at the same address
    // and be mistaken for it.
    if (!bytes.isSharedWith(_shownBytes)) {
        _shownBytes = bytes;
        _picture.load(bytes);
    }
    // Has to be set before rescale(), because the overlays are sized from it.
    _transform.picture = _picture.size();
    applyFilters();
    rescale();
}

void ImageDisplay::setFilters(const std::vector<ColorMatrix>& filters)
{
    _filters = filters;
    applyFilters();
}

void ImageDisplay::updateCurrentWindowLevel(double width, double center)
{
    _window = {width, center};
    applyFilters();
}

void ImageDisplay::applyFilters()
{
    // Works on a copy, so the window filter is never added to `_filters` and cannot pile up over
    // repeated calls.
    std::vector<ColorMatrix> filters = _filters;
    if (_image) {
        const WLVO rendered{_image->currentWindowWidth, _image->currentWindowCenter};
        // The picture already has the window it was rendered at, so the filter leads from that
        // window to the wanted one. If they are equal, or either is unusable, the picture keeps
        // its rendered window. The filter goes to the front because the others must act on its
        // result.
        if (isUsable(rendered) && isUsable(_window) && rendered != _window)
            filters.insert(filters.begin(), WLService::getWLFilter(rendered, _window));
    }
    _picture.setFilters(filters);
    update();
}

void ImageDisplay::setFlip(const Flip& flip)
{
    _transform.flip = flip;
    arrangeOverlays();
}

void ImageDisplay::setImageRotation(double rotation)
{
    // The letters and the scale bars depend on how the picture is turned, so a repaint alone would
    // leave them wrong.
    _transform.rotation = rotation;
    arrangeOverlays();
}

void ImageDisplay::setImageCenterPosition(const QPointF& position)
{
    // No overlay is arranged anew for a pan; painting and touch mapping read the transform each
    // time.
    _transform.pan = position;
    update();
}

// Setting the value already held does nothing, so a second -1 does not fit again; a resize or a
// change of the image does.
void ImageDisplay::setZoom(double zoom)
{
    // A negative zoom would turn the picture under unchanged letters.
    if (zoom == _zoom || !(zoom == DEFAULT_ZOOM_LEVEL || (zoom > 0 && std::isfinite(zoom))))
        return;
    _zoom = zoom;
    rescale();
}

// Turns `_zoom` into the zoom in effect. While fitting is asked for but there is no picture or no
// room yet, the last zoom in effect stays, and a later call from takePicture() or resizeEvent()
// makes up for it.
void ImageDisplay::rescale()
{
    const bool fits = _zoom == DEFAULT_ZOOM_LEVEL && hasPicture() && !_transform.display.isEmpty();
    if (fits)
        _transform.zoom = _transform.fitZoom(dp(MIN_DEF_IMAGE_SIZE));
    else if (_zoom != DEFAULT_ZOOM_LEVEL)
        _transform.zoom = _zoom;
    arrangeOverlays();
    // Sent last, so a listener that reads transform() finds picture and overlays already at the
    // new zoom.
    if (fits)
        bubbleEvent(this, ImageDispalyEvent::SYNC_ZOOM_LEVEL, _transform.zoom);
}

void ImageDisplay::arrangeOverlays()
{
    _letters->show(_image ? _image->imageOrientation : QString(), _transform);

    // Without two usable spacings no length in millimetres can be given, so the bars are removed
    // rather than drawn wrong.
    if (!_image || !isCalibrated(*_image))
        _scaleBars.reset();
    else if (!_scaleBars)
        _scaleBars = std::make_unique<ScaleBars>(this);
    if (_scaleBars)
        _scaleBars->arrange(_transform, _image->xSpacing, _image->ySpacing);

    if (_referenceLines)
        _referenceLines->show(_image, _transform);
    if (_ruler) {
        _ruler->setPicture(_transform.picture, _transform.zoom, _image ? _image->xSpacing : 0,
                           _image ? _image->ySpacing : 0);
    }
    // The canvas covers the picture at the current zoom: 512 columns at 1.5 make it 768 wide. A
    // pen point outside this size ends the stroke.
    if (_canvas) {
        const QSizeF size = _transform.picture * _transform.zoom;
        _canvas->setScale(_transform.zoom, _transform.zoom);
        _canvas->setSize(size.width(), size.height());
    }
    update();
}

void ImageDisplay::setRulerShown(bool shown)
{
    if (shown == (_ruler != nullptr))
        return;
    // A request to show the ruler without a picture falls through to the code for hiding, which
    // reports false to the caller's side. A successful show sends no event.
    if (shown && hasPicture()) {
        _ruler = std::make_unique<RulerArea>(this);
        _ruler->setEnabled(!_restrictedMode);
        // Gives the new ruler its picture size, zoom and spacings.
        arrangeOverlays();
        return;
    }
    _ruler.reset();
    // Comes after the reset, so that the label finds no ruler and hides.
    showDistance();
    update();
    bubbleEvent(this, ImageDispalyEvent::SYNC_MEASURE_ENABLED, false);
}

void ImageDisplay::setRulerEnabled(bool enabled)
{
    if (_ruler)
        _ruler->setEnabled(enabled);
}

void ImageDisplay::setRulerInfo(const std::optional<RulerInfo>& info)
{
    if (_ruler)
        _ruler->displayInfo(info);
}

void ImageDisplay::showDistance()
{
    // The text comes first, since the geometry below takes its size from it.
    _distanceLabel->setText(_ruler ? _ruler->distanceString() : QString());
    // Clear of the active panel's frame, and above the facts that the panel keeps below it.
    _distanceLabel->setGeometry(
        {{dp(Theme::SPACE_S), dp(Theme::SPACE_XS)}, _distanceLabel->sizeHint()});
    _distanceLabel->setVisible(_ruler && hasPicture());
}

void ImageDisplay::setCanvasShown(bool shown)
{
    if (shown == canvasShown())
        return;
    if (shown && !hasPicture()) {
        bubbleEvent(this, ImageDispalyEvent::SYNC_CANVAS_SHOWN, false);
        return;
    }
    // Hiding destroys the canvas and its strokes; showing it again starts empty.
    _canvas = shown ? std::make_unique<Canvas>(this) : nullptr;
    // A new canvas starts with its own default colour, so it needs the stored one.
    setLineColor(_lineColor);
    arrangeOverlays();
}

void ImageDisplay::clearCanvas()
{
    if (_canvas)
        _canvas->clear();
}

void ImageDisplay::setLineColor(QRgb color)
{
    _lineColor = color;
    if (_canvas)
        _canvas->setLineColor(color);
}

void ImageDisplay::setRestrictedMode(bool restricted)
{
    // Acts on a real change only, so repeating the current mode does not undo a later
    // setRulerEnabled().
    if (std::exchange(_restrictedMode, restricted) != restricted)
        setRulerEnabled(!restricted);
}

void ImageDisplay::setCursorsEnabled(bool enabled)
{
    if (enabled != cursorsEnabled())
        _cursors = enabled ? std::make_unique<UserCursorManager>(this) : nullptr;
}

RLDataPtr ImageDisplay::rlData() const
{
    return _referenceLines ? _referenceLines->slices() : nullptr;
}

void ImageDisplay::setRlData(const RLDataPtr& slices)
{
    if (slices == rlData())
        return;
    _referenceLines = slices ? std::make_unique<ReferenceLines>(this, slices) : nullptr;
    arrangeOverlays();
}

// A ruler that is shown but disabled lets gestures through, while a canvas blocks them for as long
// as it exists.
bool ImageDisplay::takesGestures() const
{
    return hasPicture() && !_restrictedMode && !_canvas && !(_ruler && _ruler->enabled());
}

bool ImageDisplay::hasContentAt(QPointF point) const
{
    const auto labels = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Mapping the point back into the picture takes care of zoom, pan, flip and rotation, so a
    // plain rectangle test is enough.
    return QRectF({}, _transform.picture)
               .contains(_transform.fromPicture().inverted().map(point)) ||
           std::ranges::any_of(labels, [&](const QWidget* label) {
               return label->isVisible() && label->geometry().contains(point.toPoint());
           });
}

QSize ImageDisplay::sizeHint() const
{
    return {dp(PREFERRED_SIDE), dp(PREFERRED_SIDE)};
}

void ImageDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::VIEWPORT);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasPicture()) {
        _picture.paint(painter, _transform.fromPicture(), _transform.zoom);
        if (_referenceLines)
            _referenceLines->paint(painter, _transform);
        // The inverse of this transform maps the touches, so strokes and ruler points appear where
        // the finger is.
        painter.setTransform(_transform.fromOverlay());
        if (_ruler)
            _ruler->paint(painter);
        if (_canvas)
            _canvas->paint(painter);
        // The scale bars and the hand are placed in widget pixels and must not turn or move with
        // the picture.
        painter.resetTransform();
    }
    if (_scaleBars) {
        _scaleBars->left.paint(painter);
        _scaleBars->bottom.paint(painter);
    }
    if (_gestures->isPanning()) {
        const int side = dp(HAND_SIZE);
        // Top right: in a widget 400 wide, a hand of 40 starts at x = 350.
        Theme::drawGlyph(painter, QRectF(width() - side - HAND_MARGIN, HAND_MARGIN, side, side),
                         "pan_tool", Theme::withAlpha(Theme::TEXT, HAND_OPACITY));
    }
}

void ImageDisplay::resizeEvent(QResizeEvent*)
{
    // While fitting, each resize computes and reports a new zoom; a zoom that was set stays as it
    // is.
    _transform.display = size();
    rescale();
}
