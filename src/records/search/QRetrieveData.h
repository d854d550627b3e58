// What an archive search asks for, where it can ask, and the words that say how far it has come.
#pragma once

#include "platform/base/Word.h"
#include "records/Fwd.h"
#include "records/library/Modality.h"

#include <QStringList>

#include <array>

/// The fields of one search. Dates reach the server in whatever form they are given.
struct QRetrieveData {
    static constexpr Word ALL_SERVERS{"all"};

    QString serverId;
    QString patientId;
    QString patientName; ///< "Last, First"; either part may be missing.
    /// These two only prefill the simple search, and are never sent.
    QString patientFirstName;
    QString patientLastName;
    QString referringPhysicianName;
    QString patientBirthDate;
    /// The range counts when both ends are given, and `studyDate` otherwise.
    QString fromDate;
    QString toDate;
    QString studyDate;
    QString accessionNumber;
    QStringList modalities; ///< Empty asks for all.

    /// A range when both are given, otherwise the single date that is.
    void setStudyDates(const QString& from, const QString& to)
    {
        const bool isRange = !from.isEmpty() && !to.isEmpty();
        fromDate = isRange ? from : QString();
        toDate = isRange ? to : QString();
        studyDate = isRange ? QString() : from + to;
    }
};

struct QRGroupInfo {
    QString id;
    QString title = {};

    bool operator==(const QRGroupInfo&) const = default;
};

struct ServerInfo {
    QString serverId = {};
    QString serverName = {};

    bool operator==(const ServerInfo&) const = default;
};

namespace QRProxyRequestType {
inline constexpr Word GROUP_LIST{"groupList"};
inline constexpr Word SERVERS_LIST{"serevrsList"};
inline constexpr Word FIND_STUDIES{"findStudies"};
inline constexpr Word GET_PAGE{"getPage"};
inline constexpr Word MOVE{"move"};
} // namespace QRProxyRequestType

/// The same four words serve the group list, the server list, the search and the move.
namespace QRProxyState {
inline constexpr Word NONE{"none"};
inline constexpr Word REQUEST{"requestServersList"};
inline constexpr Word ERROR_REQUEST{"errorRequestServersList"};
inline constexpr Word COMPLETE{"serversList"};
} // namespace QRProxyState

/// The modalities that a search can ask for, in the order of the search form's boxes.
namespace QRModalities {
inline constexpr std::array ALL{Modality::CR, Modality::CT, Modality::MR, Modality::NM,
                                Modality::US, Modality::OT, Modality::DX, Modality::RF,
                                Modality::PT, Modality::XA, Modality::MG};
} // namespace QRModalities
