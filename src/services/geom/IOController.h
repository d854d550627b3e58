// Works out the letters that say which way of the patient each edge of a shown image faces.
#pragma once

#include "records/display/IOEvent.h"
#include "records/display/ToolValues.h"
#include "services/geom/ImageOrientation.h"

#include <vector>

struct PatientPosition {
    /// The opposite direction has the negated code.
    enum Marker { L = 1, R = -1, H = 2, F = -2, A = -3, P = 3 };
    /// Up to three, the strongest direction first.
    using Markers = std::vector<int>;

    Markers left;
    Markers right;
    Markers top;
    Markers bottom;

    static PatientPosition fromImageOrientation(const ImageOrientation& orientation);
    static QString getMarkerString(int marker);
    static QString getPositionString(const Markers& markers);
    static int invertMarker(int marker) { return -marker; }
    static Markers invertPosition(Markers markers);

    QString toString() const;
};

/// What the display does to the image: a flip, then a clockwise rotation.
class IOCTransform : public IOEventSource {
public:
    explicit IOCTransform(int rotation = 0, Flip flip = {}) : _rotation(rotation), _flip(flip) {}

    int rotation() const { return _rotation; }
    Flip flip() const { return _flip; }
    void setRotation(int to) { change(_rotation, to, IOEvent::TRANSFORM_ROTATION_CHANGED); }
    void setFlip(Flip to) { change(_flip, to, IOEvent::TRANSFORM_FLIP_CHANGED); }

    /// The nearest number of quarter turns, from 0 to 3.
    int quarterTurns() const;

private:
    int _rotation;
    Flip _flip;
};

/// Raises IOEvent::PATIENT_ORIENTATION_CHANGED when the letters may have changed.
class IOController : public IOEventSource {
public:
    const QString& imageOrientationString() const { return _text; }
    void setImageOrientationString(const QString& text);
    const std::optional<ImageOrientation>& imageOrientation() const { return _orientation; }

    const std::shared_ptr<IOCTransform>& transform() const { return _transform; }
    void setTransform(const std::shared_ptr<IOCTransform>& transform);

    /// The letters as shown; none without an orientation.
    std::optional<PatientPosition> patientPosition() const;

private:
    void onTransformChanged() const;

    QString _text;
    std::optional<ImageOrientation> _orientation;
    std::shared_ptr<IOCTransform> _transform;
    Subscriptions _transformChanges;
};
