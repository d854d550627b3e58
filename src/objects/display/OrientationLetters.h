#pragma once

#include "services/geom/IOController.h"

#include <array>

class Label;
class QWidget;
struct ImageTransform;

/// The letters on the four edges of the image display that say which way of the patient each faces.
class OrientationLetters {
public:
    explicit OrientationLetters(QWidget* host);

    /// An orientation that cannot be read shows no letters.
    void show(const QString& imageOrientation, const ImageTransform& transform);

private:
    enum Edge { Top, Bottom, Left, Right };

    void write();
    void place();

    QWidget* _host;
    IOController _controller;
    Subscription _changed;
    std::array<Label*, 4> _labels{};
};
