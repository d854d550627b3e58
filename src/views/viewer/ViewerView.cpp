/*
 * Builds the controls that phone and tablet viewers share and turns their use into view events.
 * Buttons and strips change nothing here: they dispatch an event, and the owner answers through
 * setters such as setDisplayInfo and setSeriesNeighbours. The image strip and the speed slider
 * trade places during cine on the phone. A conference's video inset is created on demand and fed
 * from the participant remembered here.
 */
#include "views/viewer/ViewerView.h"

#include "objects/tools/ToolStrip.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/conference/ConferenceVideoPanel.h"
#include "views/viewer/NextPreviousButton.h"
#include "views/viewer/SlidePanel.h"

namespace {

/// From half an image to thirty images a second.
constexpr int SLOWEST_FACTOR = 1;
constexpr int FASTEST_FACTOR = 60;
constexpr QPoint PHONE_INSET{4, 76};
constexpr QPoint TABLET_INSET{10, 82};

} // namespace

ViewerView::ViewerView(Word type, bool mini)
    : TypedView(type), _toolStrip(new ToolStrip(mini)),
      _seriesButton(new NextPreviousButton(Icon{"burst_mode"}, "Change series", "Previous series",
                                           "Next series")),
      _counter((new Label({}, Label::Caption))->centred()), _slidePanel(new SlidePanel),
      _speedSlider(new Slider("Cine speed", SLOWEST_FACTOR, FASTEST_FACTOR)), _speedInStrip(mini),
      _insetCorner(mini ? PHONE_INSET : TABLET_INSET)
{
    // The subclass constructor lays out the control rows, so they must exist by the time this one
    // ends.
    buildImageControls();
    buildZoomControls();
    _seriesButton->previous.connect(this,
                                    [this] { dispatchEvent(this, ViewEvent::PREVIOUS_SERIES); });
    _seriesButton->next.connect(this, [this] { dispatchEvent(this, ViewEvent::NEXT_SERIES); });
    _counter->setObjectName("imageCounter");
    cell(_counter).width(dp(COUNTER_WIDTH));
    // Until a series is shown the counter reads "0 / 0" and "0 in all", and both series steps are
    // disabled.
    setDisplayInfo(0, 0, 0);
    setSeriesNeighbours(false, false);
}

QWidget* ViewerView::stepButton(const Icon& icon, const QString& name, Event<> event,
                                const QString& what)
{
    // The event and the word are copied into the handler, since it outlives this call. Image and
    // zoom buttons share INCREASE and DECREASE, and the word tells a listener which is meant.
    return (new IconButton(icon, name))->onClick([=, this] {
        dispatchEvent(this, event, {}, what);
    });
}

void ViewerView::buildImageControls()
{
    // Slide events do not bubble, so they are raised again from the view, where listeners can get
    // them.
    for (const auto step : {SlideEvent::NEXT, SlideEvent::PREVIOUS})
        addEventListener(_slidePanel, step, this, [this, step] { dispatchEvent(this, step); });
    // The event carries no value; a listener reads the factor from slider().
    _speedSlider->onChange([this](double) { bubbleEvent(this, ViewEvent::SPEED_CHANGE); });
    _speedControls = row({new Picture(Icon{"speed"}), grow(_speedSlider)});
    QWidget* strip = _slidePanel;
    // Both share one place, and the speed starts hidden because cine is not playing yet.
    // setPlaying swaps them.
    if (_speedInStrip)
        strip = stack({_slidePanel, _speedControls->hidden()});
    else // the slider has a place of its own, and the buttons stay put while the strip is away
        cell(_slidePanel).keepRoom();
    _imageControls =
        row({stepButton(Icon{"chevron_left"}, "Previous image", ViewEvent::DECREASE, "image"),
             grow(strip),
             stepButton(Icon{"chevron_right"}, "Next image", ViewEvent::INCREASE, "image")});
}

void ViewerView::buildZoomControls()
{
    auto* strip = new SlidePanel("Slide to zoom");
    // Unlike the image strip, this one is translated into the events of the zoom buttons, so a
    // drag to the left acts like a press on "Zoom out".
    addEventListener(strip, SlideEvent::PREVIOUS, this,
                     [this] { dispatchEvent(this, ViewEvent::DECREASE, {}, "zoom"); });
    addEventListener(strip, SlideEvent::NEXT, this,
                     [this] { dispatchEvent(this, ViewEvent::INCREASE, {}, "zoom"); });
    _zoomControls =
        row({stepButton(Icon{"zoom_out"}, "Zoom out", ViewEvent::DECREASE, "zoom"), grow(strip),
             stepButton(Icon{"zoom_in"}, "Zoom in", ViewEvent::INCREASE, "zoom")});
}

void ViewerView::setToolList(const std::vector<ToolPtr>& tools)
{
    _toolStrip->setTools(tools);
}

void ViewerView::setDisplayInfo(int current, int loaded, int total)
{
    _counter->setText(QString("%1 / %2\n%3 in all").arg(current).arg(loaded).arg(total));
}

void ViewerView::setSeriesNeighbours(bool hasPrevious, bool hasNext)
{
    _seriesButton->setPreviousEnabled(hasPrevious);
    _seriesButton->setNextEnabled(hasNext);
}

void ViewerView::setPlaying(bool playing)
{
    _slidePanel->setVisible(!playing);
    // On the tablet the speed controls are left alone, as they do not depend on cine.
    if (_speedInStrip)
        _speedControls->setVisible(playing);
}

void ViewerView::setHasOpenedConference(bool opened)
{
    // Repeating the current state does nothing. This also means that the branches below find no
    // inset when opening and an existing one when closing.
    if (opened == (_inset != nullptr))
        return;
    if (opened) {
        _inset = new ConferenceVideoPanel;
        _inset->setOpenedConference(true);
        // The participant may have been set before the inset existed.
        _inset->setRemoteUserInfo(_remoteUserInfo);
        _inset->floatOver(this, imageArea(), {dp(_insetCorner.x()), dp(_insetCorner.y())});
    } else {
        _inset->setRemoteUserInfo(nullptr);
        _inset->hide();
        // The pointer is cleared at once while the widget is deleted later, from the event loop. A
        // setRemoteUserInfo in between then finds no inset.
        std::exchange(_inset, nullptr)->deleteLater();
    }
}

void ViewerView::setRemoteUserInfo(const UserNetPtr& participant)
{
    // Kept even without an inset, so that a later opening can show it.
    _remoteUserInfo = participant;
    if (_inset)
        _inset->setRemoteUserInfo(participant);
}
