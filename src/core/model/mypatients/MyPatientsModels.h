// The models behind the my-patients screens. Each is registered on first need, under a name of its
// screen, and stays for the rest of the run.
#pragma once

#include "core/facade/ApplicationFacade.h"
#include "core/model/search/QRProxyBase.h"
#include "core/model/worklists/SchedulingProxy.h"

/// The model of that name, which is made if there is none.
template <class Model, class... Options>
Model* obtainModel(const QString& name, Options... options)
{
    Model* model = app().retrieveProxy<Model>(name);
    return model ? model : app().registerProxy<Model>(name, options...);
}

/// What identifies a row's study: its accession number or its instance UID.
using StudyKey = QString (*)(const StudyInfo&);
QString accessionNumberOf(const StudyInfo& study);
QString instanceUidOf(const StudyInfo& study);
/// The first study with the row's key. An empty key matches nothing.
StudyPtr findStudyOfRow(const StudyList& studies, const StudyInfo& row, StudyKey key);

struct ModelInitOptions {
    QString serviceURL;
};

/// Keeps a list and a status for each distinct request. A failed reload keeps the last good list.
class CacheableSchedulingProxyBase : public Proxy,
                                     public ICacheableSchedulingModel,
                                     public IClearable {
public:
    CacheableSchedulingProxyBase(QString name, ModelInitOptions options);
    /// The one of that name, for the edition's patient-list service.
    static CacheableSchedulingProxyBase* obtain(const QString& name);

    Status getStatus(const SchedulingRequestData& request) const override;
    PatientListPtr getList(const SchedulingRequestData& request) const override;
    void loadScheduling(const SchedulingRequestPtr& request) override;
    void clear() override;

protected:
    void onRemove() override { clear(); }

private:
    struct CacheItem {
        SchedulingRequestPtr srData;
        SimpleDataLoader loader;
        Status status;
        PatientListPtr list;
    };
    using ItemPtr = std::shared_ptr<CacheItem>;

    ItemPtr find(const SchedulingRequestData& request) const;
    void onAnswer(CacheItem& item, const QString& text);
    void setStatus(CacheItem& item, const Status& status);

    ModelInitOptions _options;
    std::vector<ItemPtr> _cache;
};

/// A completed list whose rows know whether the library held their study when they arrived.
class MyPatientsProxyBase : public SchedulingProxy2Base {
public:
    using SchedulingProxy2Base::SchedulingProxy2Base;

protected:
    PatientList getPatientList(PatientRows rows) const override;

private:
    static void findAlreadyMovedStudies(const std::vector<FoundStudyPtr>& rows);
};

/// Moves the studies of patient-list rows, which have no instance UID, one request at a time.
class MyPatientsMoverBase : public QRProxyBase {
public:
    using QRProxyBase::QRProxyBase;

    void moveSpecifiedStudies(const SpecifiedStudies& studies) override;
};
