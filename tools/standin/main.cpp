// velto-standin [--args-file FILE]: runs the stand-in server until it is interrupted.
#include "Server.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <csignal>
#include <cstdio>

namespace {

// QSaveFile replaces the target only on commit, so a reader never finds a half-written list. A
// failure at any step skips the rest and leaves an existing file untouched. The arguments stand
// one to a line.
bool writeArguments(const QString& path, const QStringList& arguments)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(arguments.join('\n').toUtf8() + '\n') > 0 && file.commit();
}

void printAccounts(standin::Server& server)
{
    std::puts("Demo accounts (user name / password):");
    const auto world = server.world();
    for (const standin::Account& account : world->accounts)
        std::printf("  %-10s / %-5s Dr. %s %s%s\n", qPrintable(account.userName),
                    qPrintable(account.password), qPrintable(account.firstName),
                    qPrintable(account.lastName),
                    account.connectIds.isEmpty() ? " (no worklists, fax or key images)" : "");
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before any thread starts, so that only sigwait below hears them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, signal);
    // Threads inherit this mask from the one that starts them. Left unblocked, these signals would
    // end the process by default instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Accepts either no arguments at all or exactly the option and its file.
    if (!arguments.isEmpty() && (arguments.size() != 2 || arguments[0] != "--args-file")) {
        std::fputs("usage: velto-standin [--args-file FILE]\n", stderr);
        return 2;
    }

    standin::Server server({.lifelike = true});
    printAccounts(server);
    if (arguments.isEmpty()) {
        std::printf("Start the client with: %s\n", qPrintable(server.clientArguments().join(' ')));
    } else if (!writeArguments(arguments[1], server.clientArguments())) {
        std::fprintf(stderr, "velto-standin: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    // Output to a pipe or file is buffered, and the wait below may be long; without the flush a
    // script would not see the text until the end.
    std::fflush(stdout);

    int signal = 0;
    // The main thread sleeps here and runs no event loop. Once a signal arrives, returning from
    // main destroys the server and then the application, in reverse order of construction.
    sigwait(&endings, &signal);
    return 0;
}
