/*
 * Runs Qt's event loop for a test, either for a fixed number of turns or until a condition holds
 * or a deadline passes.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int PATIENCE_MS = 60'000;
#else
constexpr int PATIENCE_MS = 15'000;
#endif
constexpr int SETTLING_TURNS = 8;
constexpr int POLL_MS = 2;

} // namespace

void settle()
{
    for (int turn = 0; turn < SETTLING_TURNS; ++turn) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone when no event loop runs above it, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool eventually(const std::function<bool()>& condition)
{
    // Wakes the loop for conditions that another thread makes true.
    QTimer poll;
    poll.start(POLL_MS);
    for (const QDeadlineTimer deadline(PATIENCE_MS); !deadline.hasExpired();) {
        settle();
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return false;
}
