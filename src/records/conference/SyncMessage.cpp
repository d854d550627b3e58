/*
 * Converts messages to and from records; set and merge return the message itself, so calls can be
 * chained.
 */
#include "records/conference/SyncMessage.h"

SyncMessage SyncMessage::fromRecord(const AmfValue& record)
{
    SyncMessage message;
    message.values.insert(record.members().begin(), record.members().end());
    return message;
}

AmfValue SyncMessage::toRecord() const
{
    return AmfValue::object({values.begin(), values.end()});
}

AmfValue SyncMessage::operator[](Word key) const
{
    // Uses find because indexing the map would insert the absent key, which toRecord would then
    // include.
    const auto found = values.find(key);
    return found == values.end() ? AmfValue() : found->second;
}

SyncMessage& SyncMessage::set(Word key, AmfValue value)
{
    values[key] = std::move(value);
    return *this;
}

SyncMessage& SyncMessage::merge(const SyncMessage& other)
{
    for (const auto& [key, value] : other.values)
        values[key] = value;
    return *this;
}
