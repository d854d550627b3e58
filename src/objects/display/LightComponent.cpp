/*
 * Defers drawing: invalidate() books a frame callback, and the draw pass runs there or at the
 * start of paint(). An active `_nextFrame` is the one mark that a pass is due. The advanced class
 * also lists the names of changed properties, which draw() turns into commit calls before
 * validateNow() empties the list.
 */
#include "objects/display/LightComponent.h"

#include "platform/base/Clock.h"
#include "platform/base/Convert.h"

#include <QPainter>
#include <QWidget>

LightComponent::LightComponent(QWidget* host, double x, double y) : _host(host)
{
    move(x, y);
    invalidate();
}

void LightComponent::move(double x, double y)
{
    const QPointF rounded(roundHalfUp(x), roundHalfUp(y));
    // Compared after rounding, so a shift within the same pixel causes no repaint.
    if (std::exchange(_position, rounded) != rounded)
        repaint();
}

void LightComponent::setSize(double width, double height)
{
    _size = {width, height};
    invalidate();
}

void LightComponent::setEnabled(bool enabled)
{
    _enabled = enabled;
    _opacity = enabled ? 1 : 0.5;
    repaint();
}

void LightComponent::invalidate()
{
    if (needValidation())
        return;
    _nextFrame = Clock::everyFrame([this] { validateNow(); });
    repaint();
}

void LightComponent::validateNow()
{
    // Cancelled before draw(), so an invalidate() made during the pass can book a new frame.
    removeInvalidationListener();
    draw();
}

void LightComponent::removeInvalidationListener()
{
    _nextFrame.cancel();
}

void LightComponent::paint(QPainter& painter)
{
    if (needValidation())
        validateNow();
    painter.save();
    painter.translate(_position);
    // Multiplied, not replaced: a disabled component under a painter at 0.5 is painted at 0.25.
    painter.setOpacity(painter.opacity() * _opacity);
    render(painter);
    painter.restore();
}

void LightComponent::repaint() const
{
    if (_host)
        _host->update();
}

void LightComponent::leaveHost()
{
    // Must come before the host is dropped, since repaint() does nothing without one.
    repaint();
    _host = nullptr;
}

AdvancedLightComponent::AdvancedLightComponent(QWidget* host, double x, double y)
    : LightComponent(host, x, y)
{
    setSize(100, 100);
}

void AdvancedLightComponent::setSize(double width, double height)
{
    if (_size == QSizeF(width, height))
        return;
    _size = {width, height};
    setChangedProperty(PROPERTY_SIZE);
    resized();
}

void AdvancedLightComponent::setScale(double scaleX, double scaleY)
{
    // A zero factor would make unscaledSize() divide by zero later.
    if ((scaleX == _scaleX && scaleY == _scaleY) || scaleX == 0 || scaleY == 0)
        return;
    // Taken while the old factors still hold: a width of 100 at scale 2 is 50 unscaled, and 150 at
    // scale 3.
    const QSizeF unscaled = unscaledSize();
    _size = {unscaled.width() * scaleX, unscaled.height() * scaleY};
    _scaleX = scaleX;
    _scaleY = scaleY;
    setChangedProperty(PROPERTY_SCALE);
}

void AdvancedLightComponent::setEnabled(bool enabled)
{
    // Unlike the base version, leaves the opacity alone and leaves the look to commitEnabled().
    setProperty(_enabled, enabled, PROPERTY_ENABLED);
}

void AdvancedLightComponent::validateNow()
{
    // The base call runs draw(), which reads the list, so clearing has to wait until after it.
    LightComponent::validateNow();
    _changeList.clear();
}

void AdvancedLightComponent::dispose()
{
    _changeList.clear();
    removeInvalidationListener();
    leaveHost();
}

void AdvancedLightComponent::draw()
{
    if (isPropertyChanged(PROPERTY_SIZE))
        commitSize();
    if (isPropertyChanged(PROPERTY_SCALE))
        commitScale();
    if (isPropertyChanged(PROPERTY_ENABLED))
        commitEnabled();
}

void AdvancedLightComponent::setChangedProperty(Word name)
{
    if (isPropertyChanged(name))
        return;
    _changeList << name;
    invalidate();
}
