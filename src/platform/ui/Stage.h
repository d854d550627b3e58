// The application's one window. It holds the content and, above it, the open pop-ups. Reshaping
// it turns the device.
#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Word.h"

#include <QWidget>

class PopUp;

namespace StageOrientation {
inline constexpr Word DEFAULT{"default"};
inline constexpr Word ROTATED_LEFT{"rotatedLeft"};
inline constexpr Word ROTATED_RIGHT{"rotatedRight"};
inline constexpr Word UPSIDE_DOWN{"upsideDown"};
inline constexpr Word UNKNOWN{"unknown"};
} // namespace StageOrientation

class Stage : public QWidget {
public:
    explicit Stage(const QSize& size);
    ~Stage() override;

    /// The newest stage, or null.
    static Stage* current();
    /// True also without a stage.
    static bool isPortrait();
    static QSize currentSize();

    void setContent(QWidget* content);
    Word orientation() const;
    /// The last one is on top.
    std::vector<PopUp*> openPopUps() const;

    /// With true for portrait. Comes before `resized`.
    Signal<bool> orientationChanged;
    Signal<> resized;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _portrait;
};
