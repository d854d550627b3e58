// How an area adds endpoints to the stand-in: a request, a reply, and the table between them.
#pragma once

#include "World.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <functional>
#include <list>
#include <optional>

class QJsonObject;

namespace standin {

struct Request {
    QString method;
    QString host;
    QString origin; // scheme and host
    QString path;   // exactly as sent, without the query
    QString contentType;
    QString cookies;
    QByteArray body;
    QMap<QString, QString> variables; // decoded, from the query and a form body

    QString operator[](const QString& name) const { return variables.value(name); }
    bool has(const QString& name) const { return variables.contains(name); }
};

struct Reply {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    /// Gives the pieces that follow `body`, then nothing. It runs while the world is unlocked, so
    /// slow work belongs here, on copies.
    std::function<std::optional<QByteArray>()> stream;
    QMap<QByteArray, QByteArray> headers;
    int delay = 0;             // milliseconds the work would take; only a lifelike server waits
    QString signedInAccountId; // opens a session

    static Reply bytes(const QByteArray& body, const QByteArray& contentType);
    static Reply xml(const QString& children); // wraps them in a root element
    static Reply json(const QJsonObject& object);
    static Reply html(const QString& text);
    static Reply authError(const QString& text);
    static Reply requestError(const QString& text);
    static Reply failure(int status, const QString& text = {});
};

using Attributes = std::vector<std::pair<QString, QString>>;
/// An element around escaped text, and one around markup.
QString leaf(const QString& name, const QString& text);
QString element(const QString& name, const Attributes& attributes, const QString& children = {});
QString flag(bool value);

/// What a handler works with. The world is locked while it runs.
struct Call {
    const Request& request;
    World& world;
    Account* account; // the session's; null only on an open route
    QString tail;     // what "*" stood for, as sent
};

using Handler = std::function<Reply(Call&)>;

struct Route {
    QStringList methods;
    QString pattern;
    Handler handler;
    bool isOpen = false;
    QStringList required;

    Route& open();                              // answers without a session
    Route& needs(const QStringList& variables); // refuses a request that lacks one
};

/// A pattern is a path, or a path's beginning and "*". One that does not begin with "/" lies under
/// "/apps/endpoints/". The longest pattern that fits wins.
class Router {
public:
    Route& get(const QString& pattern, Handler handler);
    Route& post(const QString& pattern, Handler handler);
    Route& getOrPost(const QString& pattern, Handler handler);

    Reply answer(const Request& request, World& world, Account* account) const;

private:
    Route& add(const QStringList& methods, const QString& pattern, Handler handler);

    std::list<Route> _routes;
};

} // namespace standin
