// Stepping, windowing and moving an image, and the viewer as a whole.
#include "bench/Budget.h"
#include "bench/Rig.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/display/ImageDisplay.h"
#include "platform/base/Timer.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Compares what an ImageDisplay needs for one change and its repaint with the bare Qt work behind
// it, and runs the full viewer for cine play and for memory. The bare and painted benchmarks are
// registered for two image sizes by registerFor, which also sets their budgets. The two viewer
// benchmarks have no baseline: they open a study through openStudy, count for themselves and
// report an error when the count is bad. Both rely on runEventsUntil to let the application work.
constexpr QSize DISPLAY{1024, 768};
constexpr QSize SLICE{512, 512};
constexpr QSize RADIOGRAPH{2500, 2048};
// 5 << 20 is 5242880 bytes, or about 105 kB for a visit when fifty are made.
constexpr double LEAK_LIMIT = 5 << 20;

// Both spacings divide by the width, so pixels are square and the image is 400 units wide at any
// size: 512 columns give 0.78125 and 2500 give 0.16.
ImagePtr imageOf(QSize size, double location)
{
    const standin::Slice slice{.location = location,
                               .columns = size.width(),
                               .rows = size.height(),
                               .xSpacing = 400.0 / size.width(),
                               .ySpacing = 400.0 / size.width()};
    auto image = std::make_shared<ImageInfo>();
    image->imageOrientation = slice.orientation();
    image->xSpacing = image->ySpacing = slice.xSpacing;
    image->setDefaultImage(standin::Phantom::jpeg(standin::Phantom::render(slice, {})), 400, 40);
    return image;
}

// Fits the picture into the display as a viewer would: 512 x 512 becomes 768 x 768, and 2500 x
// 2048 becomes 937 x 768.
void blit(QImage& screen, const QImage& picture)
{
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect({}, picture.size().scaled(DISPLAY, Qt::KeepAspectRatio)), picture);
}

// Decoding stays inside the loop, because this is the baseline for stepping, which changes to
// another image.
void bareDecode(benchmark::State& state, QSize size)
{
    const QByteArray bytes = imageOf(size, 0)->image();
    QImage screen(DISPLAY, QImage::Format_RGB32);
    for ([[maybe_unused]] auto run : state)
        blit(screen, QImage::fromData(bytes));
}

// Decoding is done beforehand, because this is the baseline for changes that keep the image. The
// loop reads one byte a pixel, so the decoded picture has to be 8-bit grey. It goes row by row
// since rows of a QImage can be padded.
void bareLookup(benchmark::State& state, QSize size)
{
    const QImage grey = QImage::fromData(imageOf(size, 0)->image());
    QImage mapped(size, QImage::Format_RGB32);
    QImage screen(DISPLAY, QImage::Format_RGB32);
    std::array<QRgb, 256> table{};
    for (int level = 0; level < 256; ++level)
        table[level] = qRgb(255 - level, 255 - level, 255 - level);
    for ([[maybe_unused]] auto run : state) {
        for (int y = 0; y < size.height(); ++y) {
            std::transform(grey.scanLine(y), grey.scanLine(y) + size.width(),
                           reinterpret_cast<QRgb*>(mapped.scanLine(y)),
                           [&](uchar level) { return table[level]; });
        }
        blit(screen, mapped);
    }
}

/// Paints a display after each change. `change` gets the display, two images and 0 or 1 by turns.
void painted(benchmark::State& state, QSize size, void (*change)(ImageDisplay&, ImagePtr*, int))
{
    ImagePtr images[] = {imageOf(size, 0), imageOf(size, 10)};
    ImageDisplay display;
    display.resize(DISPLAY);
    display.show();
    display.setImage(images[0]);
    // Lets the first showing happen before the clock starts.
    QCoreApplication::processEvents();
    int turn = 0;
    for ([[maybe_unused]] auto run : state) {
        // The turn runs 1, 0, 1 and so on. It begins with 1 because images[0] is already set, so
        // the first run is a real change too.
        change(display, images, turn ^= 1);
        // repaint() paints before it returns, which puts the painting inside the measured time;
        // update() would merely schedule it.
        display.repaint();
    }
}

void step(ImageDisplay& display, ImagePtr* images, int turn)
{
    display.setImage(images[turn]);
}

void window(ImageDisplay& display, ImagePtr*, int turn)
{
    display.updateCurrentWindowLevel(500 + turn, 60);
}

void pan(ImageDisplay& display, ImagePtr*, int turn)
{
    display.setImageCenterPosition({3.0 * turn, 5.0 * turn});
}

// Switches between 95% and 100% of the zoom at which the picture is as high as the display. For a
// picture height of 512 that is 1.425 and 1.5.
void zoom(ImageDisplay& display, ImagePtr*, int turn)
{
    display.setZoom((0.95 + 0.05 * turn) * DISPLAY.height() / display.transform().picture.height());
}

// The condition is tested before each wait, so some event has to arrive after it becomes true or
// the wait goes on. The rounds afterwards send deferred deletions explicitly, as processEvents()
// alone may leave them queued, and repeat because a deletion can post further events.
void runEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// A CT on four panels, each with forty images.
void openStudy(Rig& rig)
{
    DICOMLibrary* library = app().dicomLibrary();
    // The list is set on the first call alone; later calls on the same rig reuse it.
    if (library->getStudiesInformationList().empty()) {
        rig.serveImages(40);
        library->setStudyList(parseStudies(rig.listOf(1)));
    }
    const StudyPtr study = library->getStudyInformation("1001");
    app().sendNotification(ViewNotification::VIEW_STUDY, study);
    runEventsUntil([&] {
        return std::ranges::none_of(study->seriesLibrary, [](const SeriesPtr& series) {
            return series->status == Status::LOADING;
        });
    });
}

/// Fails when a tick was dropped, or passed without each panel being painted.
void cineOnFourPanels(benchmark::State& state)
{
    constexpr int FACTOR = 60;
    constexpr int TICKS = 150;
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The filter sits on the application and sees events for all its objects, so the cast
            // picks out the image displays. It returns false to let the events through.
            paints += event->type() == QEvent::Paint && dynamic_cast<ImageDisplay*>(watched);
            return false;
        }
    } counter;

    Rig rig;
    openStudy(rig);
    int steps = 0;
    const Subscription counting =
        app().listen(DICOMLibraryNotification::LOADED_IMAGE_SELECTED, [&] { ++steps; });
    qApp->installEventFilter(&counter);
    for ([[maybe_unused]] auto run : state) {
        PlayingProxy* cine = app().getPlayingProxy();
        cine->setFactor(FACTOR);
        cine->play();
        Timer end;
        const int delay = PlayingProxy::MIN_PLAY_SPEED / FACTOR;
        // Stops half a delay after the last expected tick. With a delay of 20 ms that is at 3010
        // ms, between tick 150 at 3000 and tick 151 at 3020.
        end.start(TICKS * delay + delay / 2, [cine] { cine->stop(); });
        runEventsUntil([&] { return !end.isRunning(); });
    }
    // Four panels and 150 ticks make 600 expected images. With 600 steps but 590 paints, 10 count
    // as dropped; a surplus gives a negative number and passes.
    state.counters["dropped"] = 4 * TICKS - std::min(steps, counter.paints);
    if (state.counters["dropped"] > 0)
        state.SkipWithError("images were dropped");
}

/// Fails when memory grows.
void openAndLeave50(benchmark::State& state)
{
    Rig rig;
    const auto visit = [&] {
        openStudy(rig);
        app().sendNotification(ViewNotification::POP_VIEW);
        runEventsUntil([] { return true; });
    };
    // The first visit is left out of the comparison, so what the application sets up once and
    // keeps does not count as growth.
    visit();
    const double before = bytesInUse();
    for ([[maybe_unused]] auto run : state)
        visit();
    state.counters["grownBytes"] = bytesInUse() - before;
    if (state.counters["grownBytes"] > LEAK_LIMIT)
        state.SkipWithError("memory grows");
}

bool registerFor(const std::string& name, QSize size)
{
    benchmark::RegisterBenchmark(("bareDecode" + name).c_str(), bareDecode, size);
    benchmark::RegisterBenchmark(("bareLookup" + name).c_str(), bareLookup, size);
    // The first pair sets the type for the others, which is why it takes the address of step
    // explicitly.
    for (const auto& [action, change] :
         {std::pair{"step", &step}, {"window", window}, {"pan", pan}, {"zoom", zoom}}) {
        benchmark::RegisterBenchmark((action + name).c_str(), painted, size, change);
        // The constructor puts a copy in the list of budgets, so this local may go at once.
        const Budget budget(action + name, (change == step ? "bareDecode" : "bareLookup") + name,
                            3);
    }
    return true;
}

// Runs during static initialisation, before main() starts the benchmarks. registerFor returns true
// so that the second call is reached.
const bool registered = registerFor("Slice", SLICE) && registerFor("Radiograph", RADIOGRAPH);
BENCHMARK(cineOnFourPanels)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openAndLeave50)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
