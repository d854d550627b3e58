/*
 * Turns the command line into a LaunchOptions and answers where a connection should go. Arguments
 * are read as pairs of option and value; each value is checked by its setter, and the first bad
 * one ends parsing with std::invalid_argument. The routes collected this way are later searched in
 * the order given.
 */
#include "platform/device/LaunchOptions.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& text)
{
    throw std::invalid_argument(text.toStdString());
}

QRegularExpressionMatch expect(const QString& value, const QString& pattern, const QString& form)
{
    // Anchored, so the whole value must fit and not just a part of it.
    auto match = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value);
    if (!match.hasMatch())
        refuse(QString("expected %1, not '%2'").arg(form, value));
    return match;
}

QSize parseScreen(const QString& value)
{
    // Two to four digits without a leading zero, so each side is from 10 to 9999: "1920x1080"
    // passes, "0800x600" does not.
    const auto match = expect(value, R"(([1-9]\d{1,3})x([1-9]\d{1,3}))", "--screen WIDTHxHEIGHT");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

int parseDpi(const QString& value)
{
    return expect(value, R"([1-9]\d{1,3})", "--dpi NUMBER").captured().toInt();
}

LaunchOptions::Route parseRoute(const QString& value)
{
    // Only an address in brackets may contain colons. An empty port becomes 0, as toInt() gives 0
    // for empty text.
    const auto match = expect(value, R"(([^:]*):(\d{0,5}):(\[.*\]|[^:]*):(\d{0,5}))",
                              "--connect-to HOST:PORT:ADDRESS:PORT");
    return {match.captured(1), match.captured(2).toInt(), match.captured(3),
            match.captured(4).toInt()};
}

QString readableFile(const QString& path)
{
    if (const QFileInfo file(path); !file.isFile() || !file.isReadable())
        refuse("cannot read " + path);
    return path;
}

} // namespace

QString LaunchOptions::Route::toString() const
{
    // Port 0 is written as nothing, so the result has the form that parseRoute() reads:
    // "a::b:8443" comes back unchanged.
    const auto text = [](int number) { return number ? QString::number(number) : QString(); };
    return QStringList{host, text(port), toHost, text(toPort)}.join(':');
}

LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    LaunchOptions result;
    // A repeated option overwrites the earlier value, except --connect-to, which adds a route.
    const std::map<QString, std::function<void(const QString&)>> setters{
        {"--descriptor", [&](const QString& value) { result.descriptor = readableFile(value); }},
        {"--app-id", [&](const QString& value) { result.appId = value; }},
        {"--screen", [&](const QString& value) { result.screen = parseScreen(value); }},
        {"--dpi", [&](const QString& value) { result.dpi = parseDpi(value); }},
        {"--storage", [&](const QString& value) { result.storage = value; }},
        {"--connect-to", [&](const QString& value) { result.routes << parseRoute(value); }},
        {"--ca-file", [&](const QString& value) { result.caFile = readableFile(value); }},
    };
    // The argument after an option is its value even if it looks like an option: in "--dpi
    // --screen", the second word is refused as a number.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const auto setter = setters.find(arguments[i]);
        if (setter == setters.end())
            refuse("unknown option " + arguments[i]);
        if (i + 1 == arguments.size())
            refuse(arguments[i] + " needs a value");
        setter->second(arguments[i + 1]);
    }
    return result;
}

LaunchOptions LaunchOptions::parse(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parse(arguments);
}

std::pair<QString, int> LaunchOptions::route(const QString& host, int port) const
{
    // The first matching rule wins. An empty host or port 0 matches anything; on the target side
    // they keep what was asked for. With the rule "a:443:b:", host "A" and port 443 give "b" and
    // 443, while port 80 goes on to the next rule.
    for (const Route& rule : routes) {
        if ((rule.host.isEmpty() || rule.host.compare(host, Qt::CaseInsensitive) == 0) &&
            (rule.port == 0 || rule.port == port)) {
            // The brackets are removed only here, on a copy, because toString() needs them.
            const QString address = QString(rule.toHost).remove('[').remove(']');
            return {address.isEmpty() ? host : address, rule.toPort ? rule.toPort : port};
        }
    }
    return {host, port};
}
