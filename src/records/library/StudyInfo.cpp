#include "records/library/StudyInfo.h"

namespace {
constexpr Word NO_FIRST_NAME{"No First Name"};
constexpr Word NO_LAST_NAME{"No Last Name"};
} // namespace

StudyInfo::StudyInfo() : patientFirstName(this, NO_FIRST_NAME), patientLastName(NO_LAST_NAME) {}

StudyInfo::~StudyInfo() = default;

void StudyInfo::fieldChanged(const void* field)
{
    Observable::fieldChanged(field);
    if (field == &modalities) {
        modality = modalities.value(0);
    } else if (field == &patientName) {
        const QStringList names = patientName.isEmpty() ? QStringList() : patientName.split(", ");
        patientLastName = names.value(0, NO_LAST_NAME);
        patientFirstName = names.value(1, NO_FIRST_NAME);
        // The last name is not observed, and rows have to see it even if the first name stayed.
        Observable::fieldChanged(&patientLastName);
    }
}
