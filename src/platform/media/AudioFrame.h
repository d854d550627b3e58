// All sound is 16 kHz mono, and moves in frames of 20 ms.
#pragma once

#include <QtGlobal>

#include <array>

inline constexpr int SAMPLE_RATE = 16000;
inline constexpr int AUDIO_FRAME_MS = 20;
inline constexpr int FRAME_SAMPLES = SAMPLE_RATE * AUDIO_FRAME_MS / 1000;

using AudioFrame = std::array<qint16, FRAME_SAMPLES>;
