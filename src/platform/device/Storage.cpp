/*
 * Reads and writes whole UTF-8 files in the application's storage folder, and builds a key-value
 * store on them as one JSON object per file. The folder comes from the launch options at every
 * call, so a Runtime must exist for all but the asset and plain path reads.
 */
#include "platform/device/Storage.h"

#include "platform/device/Runtime.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QJsonObject readObject(const QString& name)
{
    return QJsonDocument::fromJson(Storage::read(name).value_or(QString()).toUtf8()).object();
}

} // namespace

QString Storage::directory()
{
    const QString& chosen = Runtime::current().options().storage;
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : chosen;
}

std::optional<QString> Storage::read(const QString& name)
{
    return readPath(QDir(directory()).filePath(name));
}

bool Storage::write(const QString& name, const QString& text)
{
    const QDir folder(directory());
    const QByteArray bytes = text.toUtf8();
    // QSaveFile writes to a temporary file that replaces the old one at commit. The chain stops at
    // the first failure, and without the commit the old file stays.
    QSaveFile file(folder.filePath(name));
    return folder.mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QString> Storage::readAsset(const QString& path)
{
    return readPath(":/" + path);
}

std::optional<QString> Storage::readPath(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> KeyValueStore::value(const QString& key) const
{
    const QJsonValue found = readObject(_file).value(key);
    return found.isString() ? std::optional(found.toString()) : std::nullopt;
}

bool KeyValueStore::setValue(const QString& key, const QString& value)
{
    // The whole object is read, changed and written back, which keeps the other keys.
    QJsonObject values = readObject(_file);
    values[key] = value;
    return Storage::write(_file, QJsonDocument(values).toJson());
}
