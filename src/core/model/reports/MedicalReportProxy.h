// Loads a medical report as a picture.
#pragma once

#include "platform/base/Word.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "services/net/SimpleGraphicLoader.h"

class MedicalReportProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"MedicalReportProxy"};
    static constexpr Word STATUS_LOADING{"mrLoading"};
    static constexpr Word STATUS_ERROR{"mrError"};
    static constexpr Word STATUS_FINISH{"mrFInish"};
    static constexpr Word STATUS_RESET{"mrReset"};

    MedicalReportProxy() : Proxy(NAME) {}

    void load(const QString& address);
    void reset();
    void clear() override { reset(); }

    Word status() const { return _status; }
    // The text for the current status; empty after reset().
    const QString& info() const { return _info; }
    const QImage& report() const { return _report; }

private:
    void setStatus(Word status, const QString& info);

    Word _status = STATUS_RESET;
    QString _info;
    // Replaced on completion and emptied by reset(). A later load() leaves the former picture
    // here, so it matches the latest request only under STATUS_FINISH.
    QImage _report;
    // Holds a loader from load() until completion or reset(); after a failure it stays until the
    // next call.
    std::optional<SimpleGraphicLoader> _loader;
};
