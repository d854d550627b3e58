#pragma once

#include "platform/base/Xml.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/core/Status.h"
#include "services/net/SimpleDataLoader.h"

namespace OrderExamOperationType {
inline constexpr Word LOAD_OE_DATA{"loadOEData"};
inline constexpr Word SUBMIT_DATA{"submitData"};
} // namespace OrderExamOperationType

/// Loads the order form and submits it. A new request replaces a running one.
class OrderExamProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"OrderExamProxy"};

    OrderExamProxy() : Proxy(NAME) {}

    const QString& lastOperation() const { return _lastOperation; }
    const QString& status() const { return _status.status; }
    const QString& statusDescription() const { return _status.description; }
    /// The `form` element; null while none is loaded.
    const Xml& orderExamSource() const { return _source; }

    void loadOrderExam();
    /// A repeat sends the text of the last submission.
    void submitOrderExamAsJSON(const QString& json, bool repeat = false);
    void stopOperation();
    /// After a submission, has the form count as loaded and unsent again.
    void resetSubmitStatus();
    void clear() override;

private:
    void request(const QString& address, Word method,
                 std::optional<QString> (*getErrors)(const Xml&),
                 std::function<QString(const Xml&)> accept);
    void setSource(const Xml& source);
    void setStatus(const Status& status, QString operation);

    QString _lastOperation = OrderExamOperationType::LOAD_OE_DATA;
    Status _status;
    Xml _source;
    QString _lastSubmitted;
    SimpleDataLoader _loader;
};
