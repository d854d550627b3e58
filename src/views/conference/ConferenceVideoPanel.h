// The inset that the viewer screens lay over the image while a conference runs.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"
#include "records/Fwd.h"

class Label;
class VideoDisplay;

/// A small badge that is brighter while it is active.
class ConferenceIndicator : public Box {
public:
    static constexpr int DEF_PADDING = 3;
    static constexpr int DEF_CORNER_RADIUS = 0;
    static constexpr double DEF_ACTIVE_ALPHA = 0.8;
    static constexpr double DEF_NONACTIVE_ALPHA = 0.4;

    struct Badge {
        QColor indicatorColor{0x00, 0xFF, 0x00};
        QString label = "Conference";
        QColor labelColor{0xFF, 0xFF, 0xFF};
        int fontSize = 11;
    };

    ConferenceIndicator();

    void setBadge(const Badge& badge);
    bool isActive() const { return _active; }
    void setActive(bool active);

protected:
    virtual void updateIndicatorActivity();

private:
    Label* _labelDisplay;
    QColor _color;
    bool _active = false;
};

/// One participant's video under the badge. It can be dragged out of the way.
class ConferenceVideoPanel : public Box {
public:
    /// Its width and height at 160 dpi.
    static constexpr int SIZE = 100;

    ConferenceVideoPanel();

    const UserNetPtr& remoteUserInfo() const { return _remoteUserInfo; }
    void setRemoteUserInfo(const UserNetPtr& participant);
    bool openedConference() const { return _conferenceIndicator->isActive(); }
    void setOpenedConference(bool opened) { _conferenceIndicator->setActive(opened); }

    /// Lays it over `screen`, `margin` away from the left and the bottom edge. Until the user drags
    /// it, it moves further in where it would otherwise stick out of `images` and cover a control.
    void floatOver(QWidget* screen, QWidget* images, const QPoint& margin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    VideoDisplay* _videoDisplay;
    ConferenceIndicator* _conferenceIndicator;
    UserNetPtr _remoteUserInfo;
    QWidget* _images = nullptr;
    QPoint _margin;
    bool _dragged = false;
};
