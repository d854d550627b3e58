// What the five steps of decision support ask for and deliver.
#pragma once

#include "platform/base/Observable.h"
#include "platform/base/Word.h"

#include <map>
#include <optional>
#include <vector>

namespace DSOperationType {
inline constexpr Word NONE{"none"};
inline constexpr Word DSN_MODALITY{"dsnModality"};
inline constexpr Word BODY_AREA{"bodyArea"};
inline constexpr Word PROCEDURE{"procedure"};
inline constexpr Word INDICATIONS{"indications"};
inline constexpr Word SCORE{"score"};
} // namespace DSOperationType

/// The selections made so far.
struct DSObject {
    int age = 0;
    QString sex;
    QString modalityId;
    QString bodyAreaId;
    QString procedureId;
};

struct DSChoice {
    QString id;
    QString name;
};
struct DSModalityVO : DSChoice {};
struct DSBodyAreaVO : DSChoice {};
struct DSProcedureVO : DSChoice {};

struct DSIndicationVO : Observable {
    QString id;
    QString name;
    QString scenario_predicate;
    QString scenario_source;
    Observed<bool> selected{this};
};

/// The indications that share a scenario predicate, which is its name.
struct DSIndicationListItem {
    QString name;
    std::vector<std::shared_ptr<DSIndicationVO>> list;

    void resetSelection() const;
    /// Joined by commas.
    QString getSelectedItemIds() const;
};

/// By scenario source, in lower case.
using DSIndications = std::map<QString, std::vector<DSIndicationListItem>>;

struct DSExamVO {
    QString id;
    QString name;
    double score = 0;
    QString cptCode;
};
