#pragma once

#include <QString>

/// Asks for the earlier studies of a patient.
struct FRPCData {
    QString pid;
    /// Searches again even if the same search is running or complete.
    bool doForcibly = false;
};
