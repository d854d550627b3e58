// A computed 16-bit body (chest and abdomen) that the stand-in slices in place of real images.
// Coordinates are DICOM's: millimetres, x to the patient's left, y to the back, z to the head.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace standin {

enum class Look { Ct, MrT1, MrT2, Radiograph, Ultrasound };
enum class Plane { Axial, Coronal, Sagittal };

struct Window {
    double width = 400;
    double center = 40;
};

/// One picture of the phantom, centred on the body.
struct Slice {
    Look look = Look::Ct;
    Plane plane = Plane::Axial;
    double location = 0; // z of an axial, y of a coronal, x of a sagittal slice
    int columns = 512;
    int rows = 512;
    double xSpacing = 0.78125; // between columns
    double ySpacing = 0.78125; // between rows

    QString orientation() const; // six direction cosines joined by "/"
    QString position() const;    // the centre of the first pixel, joined by "/"
};

namespace Phantom {

inline constexpr double ROD_LENGTH = 100;

/// The ends of the bright rod in the top left corner, in pixels. It is slanted, so measuring it
/// needs both spacings. Ultrasound pictures have neither rod nor marker.
QLineF rod(const Slice& slice);
/// The centre of the bright disc beside the patient's left flank, in pixels; none in a side view.
std::optional<QPointF> leftMarker(const Slice& slice);

Window defaultWindow(Look look);
/// Row by row; Hounsfield units for CT.
std::vector<std::int16_t> values(const Slice& slice);
/// Grey levels by DICOM's linear window.
QImage render(const Slice& slice, Window window);
QByteArray jpeg(const QImage& picture);

} // namespace Phantom
} // namespace standin
