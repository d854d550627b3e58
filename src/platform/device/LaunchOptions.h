#pragma once

#include <QSize>
#include <QStringList>

/// The facts that a phone would supply, as given on the command line.
struct LaunchOptions {
    /// A `--connect-to` rule. An empty host or a port of 0 matches any, or leaves it as it is.
    struct Route {
        QString host;
        int port = 0;
        QString toHost;
        int toPort = 0;

        /// In the form of the option.
        QString toString() const;
    };

    QString descriptor = ":/assets/application.xml";
    /// In place of the descriptor's id, unless empty.
    QString appId;
    QSize screen{1024, 768};
    int dpi = 160;
    /// The user's application data folder when empty.
    QString storage;
    QList<Route> routes;
    /// Certificates to trust in place of the system's, unless empty.
    QString caFile;

    /// Throws std::invalid_argument with one line that says what is wrong.
    static LaunchOptions parse(const QStringList& arguments);
    static LaunchOptions parse(int argc, char** argv);

    /// Where a connection to this host and port really goes.
    std::pair<QString, int> route(const QString& host, int port) const;
};
