// Keeps exceptions out of the event loop.
#pragma once

#include <functional>

/// Runs `function`. An exception, which always means a programming error, is reported and ends
/// there.
void runGuarded(const std::function<void()>& function) noexcept;
