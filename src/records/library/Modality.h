// The modality codes of studies and series.
#pragma once

#include "platform/base/Word.h"

#include <QStringList>

#include <array>

namespace Modality {
/// No study has this code: the tools use it for every modality other than CT.
inline constexpr Word DEFAULT{"default"};
inline constexpr Word CR{"CR"};
inline constexpr Word MR{"MR"};
inline constexpr Word NM{"NM"};
inline constexpr Word US{"US"};
inline constexpr Word OT{"OT"};
inline constexpr Word DX{"DX"};
inline constexpr Word RF{"RF"};
inline constexpr Word PT{"PT"};
inline constexpr Word XA{"XA"};
inline constexpr Word MG{"MG"};
inline constexpr Word CT{"CT"};
inline constexpr Word IR{"IR"};

inline constexpr std::array MODALITIES{CT, MR, CR, NM, MG, US, OT, DX, RF, PT, XA, IR};

/// The codes of a study's modality text, untrimmed and with empty pieces kept.
QStringList parseModalities(const QString& text, const QString& separator = "/");
/// The first of `MODALITIES` that a free text names, or an empty text.
QString detectModality(const QString& text);
} // namespace Modality
