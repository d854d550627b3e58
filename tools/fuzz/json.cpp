// A JSON patient list, as the worklists and the patient lists read it, and sorted by its dates.

#include "services/help/SortService.h"
#include "services/worklists/MyPatientsParser.h"

namespace {

void sortBy(PatientRows rows, int (*compare)(const QJsonObject&, const QJsonObject&))
{
    std::ranges::stable_sort(rows, [compare](const QJsonObject& first, const QJsonObject& second) {
        return compare(first, second) < 0;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PatientListAnswer answer(
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)MyPatientsParser::convertMPJSON(answer.rows);
    sortBy(answer.rows, SortService::compareDateStringMMDDYYYY1);
    sortBy(answer.rows, SortService::compareDateStringYYYYMMDD_MMHHXM);
    return 0;
}
