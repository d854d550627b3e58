/*
 * Stores a value in one variant and hands it out through typed readers that do not convert. Simple
 * types sit in the variant itself, while arrays and objects sit behind shared pointers to constant
 * data, so a copy shares them. The order of the variant's alternatives must match the Type enum,
 * because type() is the variant's index.
 */
#include "platform/net/AmfValue.h"

#include <algorithm>
#include <limits>

namespace {
const AmfValue UNDEFINED;
}

struct AmfValue::Object {
    AmfMembers members;
    QString className;
};

AmfValue::AmfValue(AmfArray items) : _value(std::make_shared<const AmfArray>(std::move(items))) {}

AmfValue AmfValue::object(AmfMembers members, QString className)
{
    AmfValue value;
    value._value = std::make_shared<const Object>(Object{std::move(members), std::move(className)});
    return value;
}

template <class T>
T AmfValue::valueOr(T fallback) const
{
    const T* value = std::get_if<T>(&_value);
    return value ? *value : fallback;
}

bool AmfValue::toBool() const
{
    return valueOr(false);
}
double AmfValue::toNumber() const
{
    return valueOr(std::numeric_limits<double>::quiet_NaN());
}
QString AmfValue::toString() const
{
    return valueOr(QString());
}
QDateTime AmfValue::toDate() const
{
    return valueOr(QDateTime());
}
QByteArray AmfValue::toBytes() const
{
    return valueOr(QByteArray());
}

const AmfArray& AmfValue::items() const
{
    static const AmfArray none;
    return type() == Type::Array ? *std::get<ArrayPtr>(_value) : none;
}

const AmfMembers& AmfValue::members() const
{
    static const AmfMembers none;
    return type() == Type::Object ? std::get<ObjectPtr>(_value)->members : none;
}

QString AmfValue::className() const
{
    return type() == Type::Object ? std::get<ObjectPtr>(_value)->className : QString();
}

const AmfValue& AmfValue::operator[](int index) const
{
    return index >= 0 && index < std::ssize(items()) ? items()[index] : UNDEFINED;
}

const AmfValue& AmfValue::operator[](const QString& name) const
{
    const auto found = std::ranges::find(members(), name, &AmfMembers::value_type::first);
    return found == members().end() ? UNDEFINED : found->second;
}

bool AmfValue::has(const QString& name) const
{
    // Compares addresses, not contents: a member that holds an undefined value is present, while a
    // failed lookup returns the shared UNDEFINED.
    return &(*this)[name] != &UNDEFINED;
}

bool AmfValue::operator==(const AmfValue& other) const
{
    // Simple types compare by the variant, so NaN differs from itself. Arrays and objects hold
    // pointers, so their contents are compared, and the order of members counts.
    if (type() != other.type() || type() < Type::Array)
        return _value == other._value;
    return items() == other.items() && members() == other.members() &&
           className() == other.className();
}
