/*
 * Logs a standard exception as critical, so the caller carries on.
 */
#include "platform/base/Guard.h"

#include <QtGlobal>

#include <exception>

void runGuarded(const std::function<void()>& function) noexcept
{
    try {
        function();
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
    }
}
