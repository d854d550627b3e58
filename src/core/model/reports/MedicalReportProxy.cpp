/*
 * Fetches one report picture at a time, each load() discarding the loader before it, and turns the
 * loader's callbacks into a status, a text and a notification.
 */
#include "core/model/reports/MedicalReportProxy.h"

#include "core/notifications/DataNotification.h"

void MedicalReportProxy::load(const QString& address)
{
    _loader.reset();
    if (address.isEmpty())
        return setStatus(STATUS_ERROR, "There is no medical report for this study");

    _loader.emplace();
    _loader->onIOErrorHandler = _loader->onSecurityErrorHandler = [this](const auto&) {
        setStatus(STATUS_ERROR, "Sorry, for some reason the server is currently inaccessible.");
    };
    _loader->onCompleteHandler = [this](const auto&) {
        _report = _loader->graphicData();
        _loader.reset();
        setStatus(STATUS_FINISH, "Loaded");
    };
    _loader->load(address);
    setStatus(STATUS_LOADING, "Loading...");
}

void MedicalReportProxy::reset()
{
    _loader.reset();
    _report = {};
    setStatus(STATUS_RESET, {});
}

void MedicalReportProxy::setStatus(Word status, const QString& info)
{
    // Stored first, so a listener of the notification reads the new text; a repeated status
    // changes the text without notice.
    _info = info;
    if (std::exchange(_status, status) != status)
        sendNotification(DataNotification::MEDICAL_REPORT_LOADING, status);
}
