#pragma once

#include "platform/ui/Art.h"
#include "platform/ui/Events.h"
#include "records/Fwd.h"
#include "views/core/TypedView.h"

class ConferenceVideoPanel;
class Label;
class NextPreviousButton;
class Slider;
class SlidePanel;
class ToolStrip;

/// What the phone and the tablet viewer share: the tool strip, and the controls that step through
/// images, series and zoom. The subclass lays them out.
class ViewerView : public TypedView, public IDemoView {
public:
    void setToolList(const std::vector<ToolPtr>& tools);
    /// The place of the shown image among the loaded ones, from 1, and the counts of its series.
    void setDisplayInfo(int current, int loaded, int total);
    void setSeriesNeighbours(bool hasPrevious, bool hasNext);
    /// The cine factor.
    Slider& slider() const { return *_speedSlider; }

    /// While cine plays the image strip gives way; on the phone the speed slider takes its place.
    virtual void setPlaying(bool playing);
    /// Whether the user follows a presenter.
    virtual void setStandartUserUI(bool following) = 0;

    /// Shows or removes the inset with a conference's video.
    void setHasOpenedConference(bool opened);
    /// Whose video the inset shows.
    void setRemoteUserInfo(const UserNetPtr& participant);

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override { _demo = demo; }

protected:
    /// Room for three counts of three digits, so that the strip keeps its length under the finger.
    static constexpr int COUNTER_WIDTH = 84;

    ViewerView(Word type, bool mini);

    /// The part of the screen that the inset may cover.
    virtual QWidget* imageArea() { return this; }

    ToolStrip* _toolStrip;
    /// Previous, the strip, next. On the phone the speed slider stands in the strip's place.
    Box* _imageControls = nullptr;
    /// The speed icon and slider. The phone shows them only while cine plays, in the strip's place;
    /// the tablet places them itself and always shows them with the other controls.
    Box* _speedControls = nullptr;
    /// Out, the strip, in.
    Box* _zoomControls = nullptr;
    NextPreviousButton* _seriesButton;
    Label* _counter;

private:
    QWidget* stepButton(const Icon& icon, const QString& name, Event<> event, const QString& what);
    void buildImageControls();
    void buildZoomControls();

    SlidePanel* _slidePanel;
    Slider* _speedSlider;
    /// The phone has no room for the slider beside the strip.
    bool _speedInStrip;
    /// The inset's distance from the left and the bottom edge, at 160 dpi.
    const QPoint _insetCorner;
    ConferenceVideoPanel* _inset = nullptr;
    UserNetPtr _remoteUserInfo;
    bool _demo = false;
};
