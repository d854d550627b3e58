// Everything the stand-in server knows: accounts, invented patients and their studies. Tests may
// change it at any time through Server::world().
#pragma once

#include "Phantom.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <typeindex>

namespace standin {

struct Account {
    QString id;
    QString userName;
    QString password;
    QString firstName;
    QString lastName;
    QString connectIds; // a comma list; names the physician in the patient lists
    QString company = "Northfield Imaging";
    bool instructor = false;
    bool searchAllServers = true;
    bool selectServers = true;
    bool anyReferringPhysician = true;
    bool fax = true;
    bool keyImages = true;

    QString listName() const { return lastName + ", " + firstName; }
    QString email() const { return userName + "@northfield.example"; }
    QString passwordDigest() const;
};

struct Patient {
    QString id;
    QString name; // "Last, First"
    QDate birthDate;
    QString sex;
};

struct Image {
    QString id;
    Slice slice;
    QString referencedSeriesId; // set on a key image, whose id is that of its original
};

struct Series {
    QString id;
    int number = 1;
    QString description;
    QString modality;
    Window window;
    double sliceThickness = 0;
    bool keyImages = false;
    bool calibrated = true; // false: the images carry neither spacing nor geometry
    std::vector<Image> images;
};

struct Study {
    QString nodeId;
    QString uid; // also the root of its frame of reference
    QString accessionNumber;
    Patient patient;
    QString description;
    QString modality;
    QDateTime when;     // in the future for a scheduled exam, which has no series yet
    QString referrerId; // an account
    QString archiveId;  // the archive server that holds it: "pacs", "clinic" or "vault"
    QString facility;
    bool reviewed = false;
    bool demo = false;
    /// Accounts in whose library it is an own study; none while it lies only in its archive.
    QStringList ownerIds;
    /// Account id to content rights ("images", "report").
    QMap<QString, QStringList> sharedWith;
    /// While positive the study is still importing; each study list that names it counts one down.
    int listsUntilImported = 0;
    std::vector<Series> series;

    bool isScheduled() const { return series.empty(); }
    /// "own", "shared", "demo", or empty when it is not in the account's library.
    QString ownershipFor(const Account& account) const;
    QStringList rightsFor(const Account& account) const;
};

class World {
public:
    /// Dates are laid out around `now`. docs/standin.md lists what is there.
    explicit World(const QDateTime& now);

    QDateTime now;
    /// Deques, so that pointers survive additions.
    std::deque<Account> accounts;
    std::deque<Study> studies;

    /// Each gives null when there is none.
    Account* account(const QString& id);
    Account* accountNamed(const QString& userName);
    Study* study(const QString& nodeId);
    Study* studyByUid(const QString& uid);
    Study* studyByAccession(const QString& accessionNumber);
    Study* studyOfSeries(const QString& seriesId);
    Series* series(const QString& seriesId);
    const Image* image(const QString& imageId);

    /// The own and shared studies of an account.
    std::vector<Study*> libraryOf(const Account& account);

    /// Adds a study with fresh ids and, unless it lies in the future, series that suit the
    /// description, whose first word is the modality ("CT Chest"). It is in nobody's library.
    Study& addStudy(const Patient& patient, const QString& description, const QDateTime& when,
                    const QString& referrerId);
    /// Adds `count` slices `step` millimetres apart, beginning with `first`.
    Series& addSeries(Study& study, const QString& description, Slice first, int count,
                      double step);

    /// What one area's endpoints keep for themselves. Made on first use, from the world if T has
    /// such a constructor.
    template <class T>
    T& state()
    {
        std::shared_ptr<void>& slot = _states[typeid(T)];
        if (!slot) {
            if constexpr (std::is_constructible_v<T, World&>)
                slot = std::make_shared<T>(*this);
            else
                slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

private:
    void addUsualSeries(Study& study);
    void populate();

    int _studiesMade = 0;
    std::map<std::type_index, std::shared_ptr<void>> _states;
};

} // namespace standin
