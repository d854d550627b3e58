// The models that load a patient list and keep the last one received.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "services/net/SimpleDataLoader.h"
#include "services/worklists/SchedulingRequestData.h"

class ISchedulingModel {
public:
    virtual ~ISchedulingModel() = default;

    virtual SchedulingRequestPtr requestData() const = 0;
    /// Null while there is none.
    virtual PatientListPtr schedulingList() const = 0;
    virtual QString status() const = 0;
    virtual QString statusDescription() const = 0;
    virtual void loadScheduling(const SchedulingRequestPtr& request) = 0;
};

/// Keeps one list and one status for each distinct request.
class ICacheableSchedulingModel {
public:
    virtual ~ICacheableSchedulingModel() = default;

    virtual Status getStatus(const SchedulingRequestData& request) const = 0;
    virtual PatientListPtr getList(const SchedulingRequestData& request) const = 0;
    virtual void loadScheduling(const SchedulingRequestPtr& request) = 0;
};

/// Asks by the user's connect ids. A new load ends the running one, and a failure keeps the list.
class SchedulingProxy : public Proxy, public IClearable, public ISchedulingModel {
public:
    static constexpr Word NAME{"SchedulingProxy"};

    SchedulingProxy() : SchedulingProxy(NAME) {}

    SchedulingRequestPtr requestData() const override { return _request; }
    PatientListPtr schedulingList() const override { return _list; }
    QString status() const override { return _status.status; }
    QString statusDescription() const override { return _status.description; }
    void loadScheduling(const SchedulingRequestPtr& request) override;
    void clear() override;

protected:
    explicit SchedulingProxy(const QString& name);

    virtual void send(SimpleDataLoader& loader, const SchedulingRequestData& request) const;
    /// What is kept of an answer's rows; here the rows themselves.
    virtual PatientList getPatientList(PatientRows rows) const { return {std::move(rows), {}}; }
    virtual void onNoPatients() {}
    void dropList() { _list = nullptr; }

private:
    void onComplete(const QString& text);
    void setStatus(Word status, const QString& description);

    SchedulingRequestPtr _request;
    PatientListPtr _list;
    Status _status;
    SimpleDataLoader _loader;
};

/// Asks by list type and group flag, under any name. An empty answer empties its list.
class SchedulingProxy2Base : public SchedulingProxy {
public:
    explicit SchedulingProxy2Base(const QString& name) : SchedulingProxy(name) {}

    /// Posts a request to the patient-list service.
    static void requestList(SimpleDataLoader& loader, const SchedulingRequestData& request,
                            const QString& address);

protected:
    void send(SimpleDataLoader& loader, const SchedulingRequestData& request) const override;
    void onNoPatients() override { dropList(); }
};

class ScheduledProxy2 : public SchedulingProxy2Base {
public:
    static constexpr Word NAME{"ScheduledProxy2"};

    ScheduledProxy2() : SchedulingProxy2Base(NAME) {}
};

class CompletedProxy : public SchedulingProxy2Base {
public:
    static constexpr Word NAME{"CompletedProxy"};

    CompletedProxy() : SchedulingProxy2Base(NAME) {}

    /// The exams of the list, none while there is no list.
    StudyList studies() const;

protected:
    PatientList getPatientList(PatientRows rows) const override;
};
