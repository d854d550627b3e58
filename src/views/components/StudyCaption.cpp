#include "views/components/StudyCaption.h"

#include "platform/ui/Label.h"
#include "records/library/StudyInfo.h"
#include "views/core/Masked.h"

StudyCaption::StudyCaption()
    : _patient(new Label({}, Label::Strong, Overflow::Elide)),
      _exam(new Label({}, Label::Muted, Overflow::Elide))
{
    add({_patient, _exam})->justify(Align::Center);
}

void StudyCaption::showStudy(const StudyPtr& study, bool masked)
{
    QString patient;
    QStringList exam;
    if (study) {
        patient = masked ? Masked::PATIENT : study->patientName.get();
        exam = {study->studyDate, study->studyDescription};
        exam.removeAll(QString());
    }
    _patient->setText(patient);
    _exam->setText(exam.join(" · "));
}

QString StudyCaption::text() const
{
    return _patient->text() + ", " + _exam->text();
}
