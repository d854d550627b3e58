// The search for one patient's other studies on the archives, and the move of one of them.
#pragma once

#include "core/model/search/QRProxyBase.h"

class RPProxy : public QRProxyBase {
public:
    static constexpr Word NAME{"RPProxy"};

    RPProxy();

    /// The last search was for this patient, and is running or done.
    bool hasSearchFor(const QString& patientId) const;

    QString studiesListError() const override;
    /// Throws std::logic_error: priors have no ticks.
    void moveStudies() override;
    void endSession() override;

    using QRProxyBase::findInLibrary;

private:
    void onMoveComplete(const QString& answer) override;

    // The screens put the library's own records in place of the results that it holds.
    void findAlreadyMovedStudies(const StudyList&) override {}
    void prepareSelectionList() override {}
    void collectSelectedStudies() override {}
    void restoreSelectionFromList() override {}
    QString makeStudiesUIDsForMovingString() const override { return {}; }
};
