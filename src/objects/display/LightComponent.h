// Overlays without the weight of a widget. A burst of changes is drawn once, on the next frame or
// when the host paints, whichever comes first: an overlay never lags behind its picture.
#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Word.h"

#include <QRectF>
#include <QStringList>

class QPainter;
class QWidget;

class LightComponent {
public:
    /// `host` is the widget that paints the component, and outlives it.
    explicit LightComponent(QWidget* host = nullptr, double x = 0, double y = 0);
    LightComponent(const LightComponent&) = delete;
    virtual ~LightComponent() = default;

    QPointF position() const { return _position; }
    /// To the nearest whole pixel.
    void move(double x, double y);

    /// Says nothing about what the component draws.
    QSizeF size() const { return _size; }
    virtual void setSize(double width, double height);

    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    double opacity() const { return _opacity; }

    /// Asks for a draw pass.
    void invalidate();
    /// Runs the draw pass now, in place of a pending one.
    virtual void validateNow();
    void removeInvalidationListener();
    bool needValidation() const { return _nextFrame.isActive(); }

    /// Paints the component at its position.
    void paint(QPainter& painter);

protected:
    /// The draw pass: turns the properties into what render() paints.
    virtual void draw() {}
    virtual void render(QPainter&) const {}
    void repaint() const;
    void leaveHost();

    QSizeF _size{0, 0};
    bool _enabled = true;

private:
    QWidget* _host;
    QPointF _position;
    double _opacity = 1;
    Subscription _nextFrame;
};

/// Adds a scale, which subclasses apply to their coordinates but not to their line widths, and a
/// list of what has changed since the last draw pass.
class AdvancedLightComponent : public LightComponent {
public:
    static constexpr Word PROPERTY_SIZE{"propertySize"};
    static constexpr Word PROPERTY_SCALE{"propertyScale"};
    static constexpr Word PROPERTY_ENABLED{"propertyEnabled"};

    explicit AdvancedLightComponent(QWidget* host = nullptr, double x = 0, double y = 0);

    Signal<> resized;

    void setSize(double width, double height) final;
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// Scales the size with it. A factor of 0 is ignored.
    void setScale(double scaleX, double scaleY);
    void setEnabled(bool enabled) override;
    void validateNow() override;
    /// Takes the component off its host for good.
    void dispose();

protected:
    void draw() override;
    virtual void commitSize() {}
    virtual void commitScale() {}
    virtual void commitEnabled() {}

    QSizeF unscaledSize() const { return {_size.width() / _scaleX, _size.height() / _scaleY}; }
    bool isPropertyChanged(Word name) const { return _changeList.contains(name); }
    void setChangedProperty(Word name);

    template <class T>
    void setProperty(T& field, const T& value, Word name)
    {
        if (field == value)
            return;
        field = value;
        setChangedProperty(name);
    }

private:
    double _scaleX = 1;
    double _scaleY = 1;
    QList<Word> _changeList;
};
