// Files and key-value stores on the device. A write replaces the whole file or nothing.
#pragma once

#include <QString>

#include <optional>

namespace Storage {

/// The application's storage folder, which need not exist yet.
QString directory();
/// A UTF-8 file of the storage folder; nothing when it is absent or unreadable.
std::optional<QString> read(const QString& name);
/// False when it failed, which leaves the old file as it was.
bool write(const QString& name, const QString& text);

/// A read-only file built into the application, such as "assets/data/def_set_mini.xml".
std::optional<QString> readAsset(const QString& path);
std::optional<QString> readPath(const QString& path);

} // namespace Storage

/// A named set of texts that survives a restart. A damaged store reads as empty.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& name) : _file(name + ".json") {}

    std::optional<QString> value(const QString& key) const;
    bool setValue(const QString& key, const QString& value);

private:
    QString _file;
};
