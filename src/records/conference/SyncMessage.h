// What the participants of a conference post to each other. The type of each value is part of the
// format: a receiver passes over "2" where it expects 2.
#pragma once

#include "platform/base/Word.h"
#include "platform/net/AmfValue.h"

#include <map>

/// The keys of a message. Their values are texts unless said otherwise.
namespace Property {
/// Joins the parts of a compound text.
inline constexpr char HELP_SEPARATOR = '|';

/// The sender's connection id.
inline constexpr Word USER_ID{"userId"};
// Records.
inline constexpr Word LETTER{"letter"};
inline constexpr Word USER_DATA{"userData"};
inline constexpr Word STUDY{"study"};
inline constexpr Word SERIES{"series"};
inline constexpr Word IMAGE{"image"};

inline constexpr Word IS_PLAYING{"isPlaying"};
inline constexpr Word PLAY_SPEED{"playSpeed"};
inline constexpr Word ACTIVE_TOOLS{"activeTools"};
inline constexpr Word XY_SHIFT{"xyShift"};
/// A number.
inline constexpr Word ZOOM{"zoom"};
inline constexpr Word WL{"wl"};
/// A number.
inline constexpr Word ROTATION{"rotation"};
inline constexpr Word FLIP{"flip"};
inline constexpr Word RULER{"ruler"};
/// Reserved: nobody posts or reads it.
inline constexpr Word KEY_FOLDER{"keyFolder"};
// Two booleans.
inline constexpr Word CURSOR_ENABLED{"cursorEnabled"};
inline constexpr Word CURSOR_ALLOWED{"cursorAllowed"};

inline constexpr Word CURSOR_POSITION{"cursorPosition"};
inline constexpr Word SCREEN_ORIENTATION{"deviceOrientation"};
} // namespace Property

/// Any subset of the keys, in no particular order.
struct SyncMessage {
    SyncMessage() = default;
    SyncMessage(Word key, AmfValue value) { set(key, std::move(value)); }
    /// Empty unless `record` is one.
    static SyncMessage fromRecord(const AmfValue& record);
    AmfValue toRecord() const;

    /// Undefined when the key is absent.
    AmfValue operator[](Word key) const;
    SyncMessage& set(Word key, AmfValue value);
    /// Where both have a key, the other's value wins.
    SyncMessage& merge(const SyncMessage& other);

    std::map<QString, AmfValue> values;
};
