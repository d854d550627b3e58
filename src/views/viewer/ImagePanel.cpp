/*
 * Shows one image under a stack of layers: a notice, the facts in the corners, a cache bar, the
 * frame and the colour picker. The setters for the study, series, image, zoom, window, overlay and
 * demo mode store or forward their value and then call showFacts(), which writes the labels anew
 * from the current state. Changes inside the study and series records arrive there through
 * subscriptions, and zooming in the display through an event. The notice is settled in the same
 * pass, so it follows the series status too.
 */
#include "views/viewer/ImagePanel.h"

#include "objects/display/ImageDispalyEvent.h"
#include "objects/display/ImageDisplay.h"
#include "objects/tools/CPCalloutButton.h"
#include "platform/base/Convert.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/Status.h"
#include "records/library/ImageInfo.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "views/core/Masked.h"

#include <QPainter>

namespace {

constexpr int FRAME_WIDTH = 2;
// The facts keep clear of the display's letters, scale bars and distance text.
constexpr int CLEAR_TOP = 22;
constexpr int CLEAR_BOTTOM = 30;
constexpr int CLEAR_SIDE = 14;

class ActiveFrame : public QWidget {
public:
    // The frame lies over the display and would otherwise take its mouse input.
    ActiveFrame() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintPanel(painter, rect(), 0, Qt::NoBrush, Theme::accent(), dp(FRAME_WIDTH));
    }
};

Label* fact(const QString& name, Qt::Alignment side)
{
    auto* label = new Label({}, Label::Caption, Overflow::Elide);
    label->setColor(Theme::TEXT)->setShadowed(true)->setAlignment(side)->setObjectName(name);
    return label;
}

QString wholeNumber(double value)
{
    return numberToText(roundHalfUp(value));
}

} // namespace

// On a phone the facts are shown from the start; the other families begin with the essential ones
// only.
ImagePanel::ImagePanel(Family family)
    : Box(Flow::Stack), _family(family), _display(new ImageDisplay),
      _colorPicker(new CPCalloutButton), _cacheRange(new ProgressBar), _frame(new ActiveFrame),
      _notice(new Label({}, Label::Muted)), _loading(new BusyIndicator),
      _shownZoom(ImageDisplay::DEFAULT_ZOOM_LEVEL), _overlayShown(family == Phone)
{
    // In the corner, over no text: the letters and scale bars keep to the middle of each edge.
    _noticeGroup = column({::centered(_loading), _notice})->gap(dp(Theme::SPACE_S))->passThrough();
    // Later children lie above earlier ones, so the picker comes last and gets its clicks.
    // _overlay is assigned inside this list, and showColorPicker() below needs it.
    add({_display, cell(_noticeGroup).align(Align::Center, Align::Center),
         _overlay = buildOverlay(), cell(_cacheRange).alignY(Align::Start), _frame,
         cell(_colorPicker).align(Align::End, Align::End)});
    _notice->setObjectName("panelNoticeLabel");
    _cacheRange->hide();
    _frame->hide();
    showColorPicker();

    // Only records the level. The display has it already, so nothing is sent back to it.
    addEventListener(_display, ImageDispalyEvent::SYNC_ZOOM_LEVEL, this, [this](double zoom) {
        _shownZoom = zoom;
        showFacts();
    });
    _colorPicker->change.connect(this, [this](QRgb color) {
        // The colour is applied before the event goes out, so listeners find the panel already
        // drawing with it.
        setDrawingColor(color);
        dispatchEvent(this, ViewEvent::COLOR_CHANGED, color);
    });
    _colorPicker->clear.connect(this, [this] { _display->clearCanvas(); });
    Gestures::of(_display).released.connect(this, [this] { tapped(); });
    // The picker covers a corner of the display and takes the clicks there, so they are counted as
    // taps on the panel too.
    _colorPicker->clicked.connect(this, [this] { tapped(); });
    showFacts();
}

Box* ImagePanel::buildOverlay()
{
    const auto sides = [](const Widgets& left, const Widgets& right) {
        return row({cell(column(left)).shrink(), grow(column(right))})->gap(dp(Theme::SPACE_S));
    };
    // The label members are assigned while the layout is built, so showFacts() may run only
    // afterwards.
    return column({sides({_patientName = fact("patientNameLabel", Qt::AlignLeft)->setBold(true),
                          _accessionNumber = fact("accNumberLabel", Qt::AlignLeft),
                          _studyDate = fact("studyDataLabel", Qt::AlignLeft)},
                         {_seriesDescription = fact("seriesDescrLabel", Qt::AlignRight),
                          _imageNumber = fact("imgPositionLabel", Qt::AlignRight),
                          _imageSize = fact("imageSizeLabel", Qt::AlignRight)}),
                   stretch(), _orientation = fact("orientPatientLabel", Qt::AlignLeft),
                   _position = fact("positPatientLabel", Qt::AlignLeft),
                   sides({_windowLevel = fact("windowLevelLabel", Qt::AlignLeft)},
                         {_zoom = fact("zoomLabel", Qt::AlignRight)})})
        ->passThrough();
}

void ImagePanel::setSelectedStudy(const StudyPtr& study)
{
    _study = study;
    // Replaces the subscription to the previous study, so its later changes no longer redraw this
    // panel. Without a study an empty subscription takes its place.
    _studyChanged = study ? study->onChange([this] { showFacts(); }) : Subscription();
    showFacts();
}

void ImagePanel::setSelectedSeries(const SeriesPtr& series)
{
    _series = series;
    _seriesChanged = series ? series->onChange([this] { showFacts(); }) : Subscription();
    showFacts();
}

void ImagePanel::setSelectedImage(const ImagePtr& image)
{
    // The panel keeps no image of its own; showFacts() and windowText() ask the display for it.
    _display->setImage(image);
    showFacts();
}

void ImagePanel::resetImage()
{
    _display->resetImage();
    showColorPicker();
}

void ImagePanel::setZoomLevel(double zoom)
{
    // Asking for the fit again reports nothing, so the fit that is shown has to stay.
    if (zoom == _display->zoom())
        return;
    // Stored before the display is told, so that a level it reports during setZoom() replaces the
    // requested one and is not overwritten by it.
    _shownZoom = zoom;
    _display->setZoom(zoom);
    showFacts();
}

void ImagePanel::setWL(const WLVO& window)
{
    _window = window;
    _display->updateCurrentWindowLevel(window.windowWidth, window.windowCenter);
    showFacts();
}

void ImagePanel::setCanvasShown(bool shown)
{
    _display->setCanvasShown(shown);
    showColorPicker();
}

void ImagePanel::showColorPicker()
{
    const bool shown = _display->canvasShown();
    _colorPicker->setVisible(shown);
    // With the picker in sight the lower facts end above it, and otherwise they keep clear of the
    // display's own marks. The size hint is already in pixels, so it does not go through dp().
    _overlay->padding(dp(CLEAR_SIDE), dp(CLEAR_TOP), dp(Theme::SPACE_S),
                      shown ? _colorPicker->sizeHint().height() : dp(CLEAR_BOTTOM));
}

QRgb ImagePanel::drawingColor() const
{
    return _colorPicker->selectedColor();
}

void ImagePanel::setDrawingColor(QRgb color)
{
    // Keeps the picker and the pen on one colour, whether the user or the code chose it. The event
    // for listeners is sent by the picker's handler, not here.
    _colorPicker->setSelectedColor(color);
    _display->setLineColor(color);
}

void ImagePanel::setOverlayShown(bool shown)
{
    _overlayShown = shown;
    showFacts();
}

void ImagePanel::setShowCacheUpdateBar(bool shown)
{
    _cacheRange->setVisible(shown);
}

void ImagePanel::setActive(bool active)
{
    _active = active;
    _frame->setVisible(isFramed());
}

void ImagePanel::setUseActiveFlame(bool use)
{
    _useActiveFlame = use;
    _frame->setVisible(isFramed());
}

void ImagePanel::setDemo(bool demo)
{
    _demo = demo;
    showFacts();
}

void ImagePanel::showFacts()
{
    // An empty text stays empty in demo mode, so a missing value still shows as missing and not as
    // a mask.
    const auto masked = [this](const QString& text, Word mask) {
        return _demo && !text.isEmpty() ? QString(mask) : text;
    };
    const QString none;
    showFact(_patientName, masked(_study ? _study->patientName.get() : none, Masked::PATIENT),
             true);
    showFact(_accessionNumber,
             masked(_study ? _study->accessionNumber.get() : none, Masked::NUMBER), false);
    showFact(_studyDate, _study ? _study->studyDate.get() : none, false);
    showFact(_seriesDescription, _series ? _series->description.get() : none, true);

    const ImagePtr& image = _display->image();
    // One zero dimension is enough to drop the size; 512 columns and 256 rows give "512x256".
    const bool hasSize = image && image->columns != 0 && image->rows != 0;
    showFact(_imageNumber, image ? '#' + QString::number(image->positionInList) : none, true);
    showFact(_imageSize, hasSize ? QString("%1x%2").arg(image->columns).arg(image->rows) : none,
             false);
    showFact(_orientation, image ? image->imageOrientation : none, false, "Orientation ");
    showFact(_position, image ? image->imagePosition : none, false, "Position ");
    // A level of 0.5 reads "Zoom 50%". Zero or less is no scale that could be shown and counts as
    // a missing value.
    showFact(_zoom, _shownZoom > 0 ? wholeNumber(_shownZoom * 100) + '%' : none, false, "Zoom ");
    showFact(_windowLevel, windowText(), true);
    // On a phone showFact() would display "---" here as it does for other missing facts, so the
    // window line is hidden separately.
    if (windowText().isEmpty())
        _windowLevel->hide();

    showNotice();
    // Kept up to date even while the bar is hidden, so setShowCacheUpdateBar() only has to switch
    // its visibility.
    _cacheRange->setProgress(_series ? _series->cached.get() : 0,
                             _series ? _series->cacheSize.get() : 0);
}

void ImagePanel::showNotice()
{
    const QString status = _series ? _series->status.get() : QString();
    const bool loading = status == Status::LOADING;
    // This text remains for a series whose status is none of those tested below, such as one not
    // yet requested. The order matters: a missing study is named first, even if a series is still
    // set.
    QString text = "Images not loaded";
    if (!_study)
        text = "No study is open";
    else if (!_series)
        text = "No series";
    else if (loading)
        text = "Loading images...";
    else if (status == Status::ERROR)
        text = "The images could not be loaded";
    else if (status == Status::COMPLETE)
        text = "No image";
    _notice->setText(text);
    // A picture in the display hides the notice whatever the status, so loading further images
    // does not cover it. The indicator needs both a missing picture and a running load.
    const bool shown = !_display->hasPicture();
    setShown(_noticeGroup, shown);
    setShown(_loading, shown && loading);
}

void ImagePanel::showFact(Label* label, const QString& text, bool essential, const QString& caption)
{
    // On a phone `essential` has no effect: the overlay switch alone decides, and an empty
    // position reads "Position ---". Elsewhere an empty fact is hidden, an essential one shows
    // whenever it has text, and the rest also need the overlay.
    label->setText(caption + (text.isEmpty() ? "---" : text));
    label->setVisible(_family == Phone ? _overlayShown
                                       : !text.isEmpty() && (essential || _overlayShown));
}

QString ImagePanel::windowText() const
{
    const ImagePtr& image = _display->image();
    // Written as !(x >= 1) so that a width that is not a number is refused too, which x < 1 would
    // let through. The current width is tested after rounding, so the label cannot say "width=0".
    if (!image || !(image->defaultWindowWidth >= 1) || !(roundHalfUp(_window.windowWidth) >= 1))
        return {};
    // A width of 400 and a centre of 40 give "Window:  width=400;  level=40".
    return "Window:  width=" + wholeNumber(_window.windowWidth) +
           ";  level=" + wholeNumber(_window.windowCenter);
}
