// The framed boxes and list rows that show the video of a conference.
#pragma once

#include "platform/ui/Art.h"
#include "platform/ui/Layout.h"
#include "records/Fwd.h"
#include "views/renderers/LIRenderer.h"

class Camera;
class Picture;
class Stream;
class UIVideoAdapter;

/// A box around one adapter, which can turn the picture and carry a caption.
class VideoBox : public Box {
public:
    UIVideoAdapter* const internalAdapter;

    void attachStream(const std::shared_ptr<Stream>& stream);
    void attachCamera(const std::shared_ptr<Camera>& camera);
    /// Follows a participant's stream, rotation and name. Null shows nobody.
    void showParticipant(const UserNetPtr& participant);

    double videoRotation() const { return _videoRotation; }
    void setVideoRotation(double degrees);

    QSize sizeHint() const override;

protected:
    VideoBox();
    virtual void sourceChanged() {}

private:
    Label* _name;
    Box* _nameTag = nullptr;
    double _videoRotation = 0;
    Subscription _participantChanged;
};

/// A translucent frame, for lying over an image.
class VideoDisplay : public VideoBox {
public:
    struct Frame {
        QColor backgroundColor{0xEA, 0xEA, 0xEA};
        double backGroundAlpha = 0.4;
        QColor backgroundStrokeColor{0x66, 0x66, 0x66};
        double backgroundStrokeAlpha = 0;
        int backGroundStrokeWeight = 2;
        int videoBlockPadding = 2;
    };

    VideoDisplay() { setFrame({}); }

    void setFrame(const Frame& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Frame _frame;
};

/// Shows a placeholder while there is no picture.
class VideoDisplay2 : public VideoBox {
public:
    explicit VideoDisplay2(const Art& placeholder = {});

    const Art& placeholder() const;
    void setPlaceholder(const Art& placeholder);

private:
    void sourceChanged() override { updatePlaceholderVisibility(); }
    void updatePlaceholderVisibility();

    Picture* _placeholder;
    Box* _placeholderGroup;
};

/// A participant as a live picture.
class VideoTileListItemRendererV2 : public ListRow<UserNetPtr> {
public:
    VideoTileListItemRendererV2();

    UIVideoAdapter& videoPanel() const { return *_display->internalAdapter; }

private:
    void itemAssigned() override;
    void drawBackgroundService(QPainter& painter, std::optional<QColor>, const QColor&) override;

    VideoDisplay2* _display;
};

inline constexpr Art ORGANIZER_PH{"account_circle", 48, 48};
inline constexpr Art GUEST_PH{"person", 72, 72};
