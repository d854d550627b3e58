// Loads the images of moved priors by itself, once they have arrived in the library and the server
// has stored every study of it.
#pragma once

#include "platform/base/Word.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/library/LibraryFwd.h"

#include <QStringList>

class ICMoveMonitor {
public:
    virtual ~ICMoveMonitor() = default;

    /// The UIDs of the moved priors that are not in the library yet.
    virtual const QStringList& movingQueue() const = 0;
    /// The node ids of those that are, and wait for their images.
    virtual const QStringList& retrievingQueue() const = 0;
    virtual void registerMovedUID(const QString& uid) = 0;
    virtual void registerMovedUIDs(const QStringList& uids) = 0;
    virtual void updateFromStudyList(StudyList studies) = 0;
};

class StudyLoadingAutomatizationRPProxy : public Proxy, public ICMoveMonitor, public IClearable {
public:
    static constexpr Word NAME{"StudyLoadingAutomatizationRPProxy"};

    StudyLoadingAutomatizationRPProxy() : Proxy(NAME) {}

    const QStringList& movingQueue() const override { return _movingQueue; }
    const QStringList& retrievingQueue() const override { return _retrievingQueue; }
    void registerMovedUID(const QString& uid) override { registerMovedUIDs({uid}); }
    void registerMovedUIDs(const QStringList& uids) override;
    void updateFromStudyList(StudyList studies) override;
    void clear() override;

private:
    void onRemove() override { clear(); }
    void setMovingQueue(QStringList uids);
    void setRetrievingQueue(QStringList nodeIDs);

    QStringList _movingQueue;
    QStringList _retrievingQueue;
};
