/*
 * Keeps pending callbacks in one ordered map and runs them from a single Qt timer, or from
 * advance() while a ManualClock has stopped time. schedule() files an alarm, wind() aims the timer
 * at the earliest one, and runUntil() takes out and runs what is due. Frames are alarms that
 * schedule their own successor for as long as someone listens. Freezing stops the timer; thawing
 * sets it again for whatever is still pending.
 */
#include "platform/base/Clock.h"

#include "platform/base/Guard.h"
#include "platform/base/Signal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>

namespace {

/// All pending alarms in order, woken by one system timer.
class Timeline {
public:
    static Timeline& instance()
    {
        static Timeline timeline;
        return timeline;
    }

    qint64 elapsed() const { return _manual ? _manual->elapsed : _stopwatch.elapsed(); }

    QDateTime now() const
    {
        return _manual ? QDateTime::fromMSecsSinceEpoch(_manual->origin + _manual->elapsed)
                       : QDateTime::currentDateTime();
    }

    Subscription schedule(qint64 due, std::function<void()> callback)
    {
        const auto alarm = std::make_shared<Alarm>();
        // The serial makes each key unique, so equal due times run in order of scheduling and
        // cancelling one alarm cannot erase another.
        alarm->key = {due, _nextSerial++};
        alarm->callback = std::move(callback);
        _alarms.emplace(alarm->key, alarm);
        if (_alarms.begin()->second == alarm)
            wind();
        return Subscription(alarm);
    }

    Subscription everyFrame(std::function<void()> callback)
    {
        if (!_frame.hasListeners())
            scheduleFrame();
        return _frame.connect(std::move(callback));
    }

    void runFrame() const { _frame(); }

    void freeze(const QDateTime& start)
    {
        const qint64 at = elapsed();
        // Elapsed time goes on from where it stood while the date jumps to `start`: frozen at
        // 5000, origin is start - 5000, so now() gives exactly `start`.
        _manual = Manual{at, start.toMSecsSinceEpoch() - at};
        wind();
    }

    void thaw()
    {
        _manual.reset();
        wind();
    }

    void advance(qint64 milliseconds)
    {
        // Time moves by hand only while the clock stands still, which a timer run here may end.
        if (!_manual)
            return;
        const qint64 end = _manual->elapsed + milliseconds;
        runUntil(end);
        // A callback may have advanced the clock further itself, so time is never set back to
        // `end`.
        if (_manual)
            _manual->elapsed = std::max(_manual->elapsed, end);
    }

private:
    using Key = std::pair<qint64, quint64>;

    struct Alarm : Cancellable {
        Key key;
        std::function<void()> callback;
        void cancel() override { instance()._alarms.erase(key); }
    };

    struct Manual {
        qint64 elapsed;
        qint64 origin;
    };

    Timeline() { _stopwatch.start(); }

    void runUntil(qint64 end)
    {
        while (!_alarms.empty() && _alarms.begin()->first.first <= end) {
            const std::shared_ptr<Alarm> alarm = _alarms.begin()->second;
            // Taken out before it runs, so a callback that schedules or cancels finds the map
            // consistent; the local pointer keeps the alarm alive meanwhile.
            _alarms.erase(alarm->key);
            if (_manual)
                _manual->elapsed = std::max(_manual->elapsed, alarm->key.first);
            runGuarded(alarm->callback);
        }
    }

    void wind()
    {
        if (_manual || _alarms.empty()) {
            if (_wakeUp)
                _wakeUp->stop();
            return;
        }
        if (!_wakeUp) {
            _wakeUp = new QTimer(QCoreApplication::instance());
            _wakeUp->setSingleShot(true);
            _wakeUp->setTimerType(Qt::PreciseTimer);
            _wakeUp->callOnTimeout([this] {
                runUntil(elapsed());
                wind();
            });
        }
        const qint64 wait = _alarms.begin()->first.first - elapsed();
        // An overdue alarm waits 0. A wait too long for an int is cut short; the timer then finds
        // nothing due and winds again.
        _wakeUp->start(int(std::clamp<qint64>(wait, 0, std::numeric_limits<int>::max())));
    }

    void scheduleFrame()
    {
        _nextFrame = schedule(elapsed() + Clock::FRAME_MS, [this] {
            if (!_frame.hasListeners())
                return;
            // The next frame is set before the listeners run, so their running time is not added
            // to the interval and an exception from one cannot end the frames.
            scheduleFrame();
            runFrame();
        });
    }

    QElapsedTimer _stopwatch;
    QPointer<QTimer> _wakeUp;
    std::optional<Manual> _manual;
    std::map<Key, std::shared_ptr<Alarm>> _alarms;
    quint64 _nextSerial = 0;
    Signal<> _frame;
    Subscription _nextFrame;
};

} // namespace

qint64 Clock::elapsed()
{
    return Timeline::instance().elapsed();
}

QDateTime Clock::now()
{
    return Timeline::instance().now();
}

QDate Clock::today()
{
    return now().date();
}

Subscription Clock::schedule(qint64 due, std::function<void()> callback)
{
    return Timeline::instance().schedule(due, std::move(callback));
}

Subscription Clock::everyFrame(std::function<void()> callback)
{
    return Timeline::instance().everyFrame(std::move(callback));
}

ManualClock::ManualClock(const QDateTime& start)
{
    Timeline::instance().freeze(start);
}

ManualClock::~ManualClock()
{
    Timeline::instance().thaw();
}

void ManualClock::advance(qint64 milliseconds)
{
    Timeline::instance().advance(milliseconds);
}

void ManualClock::runFrame()
{
    Timeline::instance().runFrame();
}
