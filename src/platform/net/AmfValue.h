// A value of the Action Message Format, which remoting and the media server speak. Values are
// immutable and cheap to copy; reading one as another type gives that type's empty value.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class AmfValue;
using AmfArray = std::vector<AmfValue>;
using AmfMembers = std::vector<std::pair<QString, AmfValue>>;

class AmfValue {
public:
    enum class Type { Undefined, Null, Boolean, Number, String, Date, Bytes, Array, Object };

    AmfValue() = default;
    AmfValue(std::nullptr_t) : _value(nullptr) {}
    AmfValue(bool value) : _value(value) {}
    AmfValue(int value) : _value(double(value)) {}
    AmfValue(double value) : _value(value) {}
    AmfValue(const char* text) : _value(QString(text)) {}
    AmfValue(QLatin1String text) : _value(QString(text)) {}
    AmfValue(QString text) : _value(std::move(text)) {}
    AmfValue(QDateTime date) : _value(std::move(date)) {}
    AmfValue(QByteArray bytes) : _value(std::move(bytes)) {}
    AmfValue(AmfArray items);
    static AmfValue object(AmfMembers members, QString className = {});

    Type type() const { return Type(_value.index()); }
    bool isNull() const { return type() <= Type::Null; } // or undefined

    bool toBool() const;
    double toNumber() const; // NaN unless it is a number
    QString toString() const;
    QDateTime toDate() const;
    QByteArray toBytes() const;
    const AmfArray& items() const;
    const AmfMembers& members() const;
    QString className() const;

    /// Undefined when there is no such item or member.
    const AmfValue& operator[](int index) const;
    const AmfValue& operator[](const QString& name) const;
    bool has(const QString& name) const;

    bool operator==(const AmfValue& other) const;

private:
    struct Object;
    using ArrayPtr = std::shared_ptr<const AmfArray>;
    using ObjectPtr = std::shared_ptr<const Object>;

    template <class T>
    T valueOr(T fallback) const;

    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QDateTime, QByteArray,
                 ArrayPtr, ObjectPtr>
        _value;
};
