// A form that the server describes in XML: its pages, their fields, and the values entered there.
#pragma once

#include "platform/base/Observable.h"
#include "platform/base/Word.h"
#include "services/xml/XMLAbstractWrapper.h"

#include <QJsonObject>
#include <QStringList>

namespace WebFormComponentType {
inline constexpr Word FIELD_SET{"fieldset"};
inline constexpr Word TEXT_FIELD{"textfield"};
inline constexpr Word TEXT_AREA{"textarea"};
inline constexpr Word SELECT{"select"};
inline constexpr Word DATE{"date"};
} // namespace WebFormComponentType

/// Values by component id; nothing where there are no fields.
using WebFormData = std::optional<QJsonObject>;

class WebFormAbstractComponent : public XMLAbstractWrapper, public Observable {
public:
    explicit WebFormAbstractComponent(const Xml& item);

    const QString cid;
    const QString type;
    const QString label;
    /// Names a field that the application fills by itself.
    const QString fieldKey;
    Observed<bool> isValid{this, true};

    /// Stores its verdict in `isValid`.
    bool validate() { return isValid = isFilledIn(); }
    virtual void reset() {}
    virtual WebFormData collectData() const { return std::nullopt; }
    virtual WebFormAbstractComponent* findComponentByAttribute(const QString& name,
                                                               const QString& value);

protected:
    virtual bool isFilledIn() { return true; }
};

using WebFormComponentPtr = std::shared_ptr<WebFormAbstractComponent>;

class WebFormComponentBase : public WebFormAbstractComponent {
public:
    explicit WebFormComponentBase(const Xml& item);

    const bool mandatory;
};

/// A text of one line or several.
class WFStringVO : public WebFormComponentBase {
public:
    using WebFormComponentBase::WebFormComponentBase;

    Observed<std::optional<QString>> value{this};

    void reset() override { value = std::nullopt; }
    WebFormData collectData() const override;

protected:
    bool isFilledIn() override;
};

/// Starts as today, in the form 2024-03-05.
class WFDateVO : public WFStringVO {
public:
    explicit WFDateVO(const Xml& item);

    void reset() override;
};

class WFComponentOptionVO : public XMLAbstractWrapper {
public:
    explicit WFComponentOptionVO(const Xml& option);

    const QString label;
    const QString value;
};

class WFSelectVO : public WebFormComponentBase {
public:
    explicit WFSelectVO(const Xml& item);

    const bool multiple;
    const std::vector<WFComponentOptionVO> options;
    Observed<std::optional<QStringList>> values{this};

    void reset() override { values = std::nullopt; }
    WebFormData collectData() const override;

protected:
    bool isFilledIn() override;
};

/// At the top of a form, a page.
class WFFieldSetVO : public WebFormAbstractComponent {
public:
    explicit WFFieldSetVO(const Xml& item);

    const QString page;
    const std::vector<WebFormComponentPtr> children;
    /// A note to show with it.
    Observed<std::optional<QString>> annotation{this};

    void reset() override;
    WebFormData collectData() const override;
    WebFormAbstractComponent* findComponentByAttribute(const QString& name,
                                                       const QString& value) override;

protected:
    /// Stops at the first invalid component.
    bool isFilledIn() override;
};

class WFWrapperVO : public XMLAbstractWrapper {
public:
    static constexpr int ALL_CHILDREN_ARE_VALID = -1;

    explicit WFWrapperVO(const Xml& form);

    const std::vector<std::shared_ptr<WFFieldSetVO>> children;
    // Each is null unless the form has a component of that kind with its key.
    WFStringVO* const orderingPhysician;
    WFStringVO* const patientFirstName;
    WFStringVO* const patientLastName;
    WFStringVO* const cdsRecommendation;
    WFFieldSetVO* const generalInformation;

    /// Validates every page.
    bool validate();
    int firstInvalidChildIndex() const { return _firstInvalidChildIndex; }
    void reset();
    WebFormData collectData() const;

protected:
    WebFormAbstractComponent* findWFWrapperComponentByAttribute(const QString& name,
                                                                const QString& value) const;

private:
    template <class Component>
    Component* special(const QString& fieldKey) const;

    int _firstInvalidChildIndex = ALL_CHILDREN_ARE_VALID;
};

namespace WebFormVOService {
using ComponentClass = WebFormComponentPtr (*)(const Xml& item);
/// Null for an item of an unknown type.
ComponentClass getWFComponentClass(const Xml& item);
} // namespace WebFormVOService
