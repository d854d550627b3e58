#pragma once

#include "core/model/core/TempProxy.h"
#include "platform/base/Xml.h"
#include "records/core/Status.h"
#include "records/forms/DecisionSupport.h"
#include "services/net/SimpleDataLoader.h"

namespace TempDataKey {
/// Under this name a caller of decision support keeps its own state.
inline constexpr Word CDS_SESSION{"cdsSession"};
} // namespace TempDataKey

/// Runs the five steps of decision support. A step drops its own results and those of the later
/// ones, and is ignored while another runs.
class DSProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"DSProxy"};

    /// Nothing until its step has succeeded.
    template <class Item>
    using Result = std::optional<std::vector<Item>>;

    DSProxy() : Proxy(NAME) {}

    void getDSNAndModalities(int age, const QString& sex);
    void getBodyAreas(const QString& modalityId);
    void getProcedures(const QString& bodyAreaId);
    void getIndicationsList(const QString& procedureId);
    /// Of the indications that are selected.
    void getScore();
    void clear() override;

    const QString& lastOperation() const { return _lastOperation; }
    const QString& status() const { return _status.status; }
    const QString& statusDescription() const { return _status.description; }

    /// Delivered by the first step, and sent back by the others.
    const QString& dsn() const { return _dsn; }
    DSObject dsObject() const { return _selections; }
    const Result<DSModalityVO>& modalityList() const { return _modalities; }
    const Result<DSBodyAreaVO>& bodyAreaList() const { return _bodyAreas; }
    const Result<DSProcedureVO>& procedureList() const { return _procedures; }
    const std::optional<DSIndications>& indicationList() const { return _indications; }
    const Result<DSExamVO>& requestedExamList() const { return _requestedExams; }
    const Result<DSExamVO>& alternateExamList() const { return _alternateExams; }

private:
    enum Step { Modalities, BodyAreas, Procedures, Indications, Score };

    /// False while a request runs.
    bool begin(Step step);
    void dropResultsFrom(Step step);
    void request(const QString& address, const QStringList& pathParts,
                 std::optional<QString> (*getErrors)(const Xml&),
                 std::function<void(const Xml&)> accept);
    QString selectedIndicationIds() const;
    void setStatus(QString operation, const Status& status);

    QString _lastOperation = DSOperationType::NONE;
    Status _status;
    QString _dsn;
    DSObject _selections;
    Result<DSModalityVO> _modalities;
    Result<DSBodyAreaVO> _bodyAreas;
    Result<DSProcedureVO> _procedures;
    std::optional<DSIndications> _indications;
    Result<DSExamVO> _requestedExams;
    Result<DSExamVO> _alternateExams;
    SimpleDataLoader _loader;
};
