/*
 * Keeps four labels on the host's edges, lettered for the way the picture is turned and flipped.
 * show() hands the orientation, rotation and flip to the controller, whose change event makes
 * write() set the texts, sizes and visibility. place() then works from the sizes of the labels and
 * the host, so a resized host needs another show().
 */
#include "objects/display/OrientationLetters.h"

#include "objects/display/DisplayRuler.h"
#include "objects/display/ImageTransform.h"
#include "platform/base/Convert.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "services/graphic/Color.h"

OrientationLetters::OrientationLetters(QWidget* host) : _host(host)
{
    const char* const names[] = {"topLetters", "bottomLetters", "leftLetters", "rightLetters"};
    for (const Edge edge : {Top, Bottom, Left, Right}) {
        // The host becomes the parent and deletes the labels, so the raw pointers need no cleanup
        // here.
        Label* label = _labels[edge] = new Label({}, Label::Small);
        label->setColor(Color::YELLOW)->setShadowed(true)->setParent(host);
        label->setObjectName(names[edge]);
        // A touch or click that lands on a letter still reaches the display beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
    }
    // show() writes through this transform, so it has to be set before the first call.
    _controller.setTransform(std::make_shared<IOCTransform>());
    _changed = _controller.listen(IOEvent::PATIENT_ORIENTATION_CHANGED, [this] { write(); });
}

void OrientationLetters::show(const QString& imageOrientation, const ImageTransform& transform)
{
    _controller.setImageOrientationString(imageOrientation);
    _controller.transform()->setRotation(toInt32(transform.rotation));
    _controller.transform()->setFlip(transform.flip);
    // Runs even if the letters stay the same, because the host's size may have changed.
    place();
}

void OrientationLetters::write()
{
    const auto position = _controller.patientPosition();
    const PatientPosition markers = position.value_or(PatientPosition());
    _labels[Top]->setText(PatientPosition::getPositionString(markers.top));
    _labels[Bottom]->setText(PatientPosition::getPositionString(markers.bottom));
    _labels[Left]->setText(PatientPosition::getPositionString(markers.left));
    _labels[Right]->setText(PatientPosition::getPositionString(markers.right));
    for (Label* label : _labels) {
        // No layout sizes the labels, and place() needs their true size to centre them.
        label->resize(label->sizeHint());
        label->setVisible(position.has_value());
    }
}

void OrientationLetters::place()
{
    const int margin = dp(1);
    // The left and bottom letters stand further in by the thickness of a scale bar.
    const int pastScaleBar = margin + dp(ScaleBars::THICKNESS);
    // The space left over beside a label: a host 300 wide and a label 20 wide leave 280, so the
    // centred label starts at 140.
    const auto room = [this](Edge edge) { return _host->size() - _labels[edge]->size(); };
    _labels[Top]->move(room(Top).width() / 2, margin);
    _labels[Bottom]->move(room(Bottom).width() / 2, room(Bottom).height() - pastScaleBar);
    _labels[Left]->move(pastScaleBar, room(Left).height() / 2);
    _labels[Right]->move(room(Right).width() - margin, room(Right).height() / 2);
}
