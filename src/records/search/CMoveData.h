// Moves of studies from an archive onto the server: what to move, and how far it has come.
#pragma once

#include "records/Fwd.h"
#include "records/core/Status.h"

#include <optional>

namespace CMoveType {
/// By study instance UID, archive server and search cache.
inline constexpr Word UID{"uid"};
/// By accession number and patient id.
inline constexpr Word ACC_PID{"acc_pid"};
} // namespace CMoveType

struct CMoveInstruction {
    StudyList studyList;
    QString cMoveType;
    QString cFindCache = {};
};

struct CMoveData : CMoveInstruction {
    Status status;
};

/// The server's report on the move of one study.
struct StatusReportInfo {
    QString status;
    QString message;
    QString transferredObjects;
    bool isVerifing = false;
};

struct MoveStatusUpdate {
    QString studyId;
    bool iv = false; ///< A report has been asked for and has not arrived.
    std::optional<QString> status = {};
    std::optional<QString> message = {};
    std::optional<QString> to = {}; ///< The transferred objects.
};
