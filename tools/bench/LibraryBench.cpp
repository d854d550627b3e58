// The way of images and study lists into the library, through the whole application.
#include "bench/Budget.h"
#include "bench/Rig.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"

#include <QCoreApplication>

#include <curl/curl.h>

namespace {

// The two limits are added up: 100 MiB of encoded images may hold 1.25 * 100 + 32 = 157 MiB. The
// fixed part covers memory that does not grow with the images.
constexpr double MEMORY_PER_ENCODED_BYTE = 1.25;
constexpr double MEMORY_ALLOWANCE = 32 << 20;

// The baseline: fetches the same 500 images from the same address with plain libcurl and discards
// them, so that the comparison shows what the application adds.
void bareDrain500(benchmark::State& state)
{
    Rig rig;
    rig.serveImages(500);
    curl_slist* routes = nullptr;
    for (const QString& route : rig.server.connectTo())
        routes = curl_slist_append(routes, qPrintable(route));
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, qPrintable(app().getAccessesProxy()->imagesAddress()));
    curl_easy_setopt(curl, CURLOPT_CONNECT_TO, routes);
    curl_easy_setopt(curl, CURLOPT_CAINFO, qPrintable(rig.server.caFile()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // The plus turns the lambda into a plain function pointer, which a variadic function needs.
    // Returning the full size tells libcurl that all data was taken; any other number would abort
    // the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t size, void*) { return size; });
    for ([[maybe_unused]] auto run : state) {
        if (curl_easy_perform(curl) != CURLE_OK)
            state.SkipWithError("the answer did not arrive");
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(routes);
}

/// Also fails when the images take too much memory.
void streamImages(benchmark::State& state, int count)
{
    Rig rig;
    rig.serveImages(count);
    DICOMLibrary* library = app().dicomLibrary();
    library->setStudyList(parseStudies(rig.listOf(1)));
    const SeriesPtr series = library->getSeriesInformation("1001", "1001-1");
    const double before = bytesInUse();
    for ([[maybe_unused]] auto run : state) {
        // Emptying the study is not timed, but without it later runs would find the images already
        // there.
        state.PauseTiming();
        library->removeStudyContent("1001");
        state.ResumeTiming();
        app().getDICOMDataLoaderProxy()->loadImagesFrome("1001", "1001-1", {});
        // The loop relies on the status being LOADING as soon as the load call returns. It sleeps
        // between events instead of polling.
        while (series->status == Status::LOADING)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Each run removes the images of the one before, so this is the memory of one loaded series,
    // however many runs there were.
    const double held = bytesInUse() - before;
    state.counters["heldPerEncodedByte"] = held / rig.encodedBytes;
    if (series->loadedImagesInfoList->size() != count)
        state.SkipWithError("images are missing");
    else if (held > MEMORY_PER_ENCODED_BYTE * rig.encodedBytes + MEMORY_ALLOWANCE)
        state.SkipWithError("the images take too much memory");
}

// The list is set once before the loop, so each run merges it into a library that already holds
// the same studies. Parsing is part of the measured time.
void mergeStudies(benchmark::State& state, int count)
{
    Rig rig;
    const QString answer = rig.listOf(count);
    DICOMLibrary* library = app().dicomLibrary();
    library->setStudyList(parseStudies(answer));
    for ([[maybe_unused]] auto run : state) {
        library->setSettingContentMode(SettingContentMode::COMPARE);
        library->setStudyList(parseStudies(answer));
    }
}

// clang-format off
void stream500(benchmark::State& state) { streamImages(state, 500); }
void stream2000(benchmark::State& state) { streamImages(state, 2000); }
void stream4000(benchmark::State& state) { streamImages(state, 4000); }
void merge500(benchmark::State& state) { mergeStudies(state, 500); }
void merge5000(benchmark::State& state) { mergeStudies(state, 5000); }
// clang-format on

BENCHMARK(bareDrain500)->UseRealTime();
BENCHMARK(stream500)->UseRealTime();
BENCHMARK(stream2000)->UseRealTime();
BENCHMARK(stream4000)->UseRealTime();
BENCHMARK(merge500);
BENCHMARK(merge5000);
const Budget streaming("stream500", "bareDrain500", 2);
// These limits demand nearly linear growth: four times the images in 4.5 times the time, twice in
// 2.2, and ten times the studies in 12. Quadratic growth would need 16, 4 and 100.
const Budget longerStream("stream2000", "stream500", 4.5);
const Budget longestStream("stream4000", "stream2000", 2.2);
const Budget longerList("merge5000", "merge500", 12);

} // namespace
