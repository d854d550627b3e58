#pragma once

#include "platform/bus/Proxy.h"
#include "records/Fwd.h"
#include "records/signin/ISessionModel.h"

#include <optional>

class WFFieldSetVO;

/// Holds the order form and its selected page, and fills the fields that the application knows.
class OrderExamDataProxy : public Proxy, public ISessionModel {
public:
    static constexpr Word NAME{"OrderExamDataProxy"};
    using Text = std::optional<QString>;

    OrderExamDataProxy() : Proxy(NAME) {}

    const WFWrapperPtr& formWrapper() const { return _wrapper; }
    /// Also selects its first page.
    void setFormWrapper(const WFWrapperPtr& wrapper);
    void resetFormWrapper();

    /// -1 is no page.
    int selectedFormIndex() const { return _selectedIndex; }
    void setSelectedFormIndex(int index);
    WFFieldSetVO* selectedFormItem() const { return getFormItemAt(_selectedIndex); }
    WFFieldSetVO* getFormItemAt(int index) const;

    void setPatientName(const Text& lastName = {}, const Text& firstName = {});
    void setCDSRecommendation(const Text& recommendation);

    void endSession() override;

private:
    int pageCount() const;
    void fillSpecialFields() const;

    WFWrapperPtr _wrapper;
    int _selectedIndex = -1;
    Text _patientFirstName;
    Text _patientLastName;
    Text _recommendation;
};
