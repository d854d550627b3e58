// The steps of faxing a report: the form, the wait for the server and the outcome.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Layout.h"
#include "services/net/SimpleDataLoader.h"

class Button;
class Label;
class TextInput;

/// What a report view with a fax form offers.
class ILightFaxClient {
public:
    virtual ~ILightFaxClient() = default;

    virtual QString faxServiceURL() const = 0;
    virtual void setFaxServiceURL(const QString& address) = 0;
    virtual QString recipientFaxNumber() const = 0;
    virtual void setRecipientFaxNumber(const QString& number) = 0;
    virtual QString recipientName() const = 0;
    virtual void setRecipientName(const QString& name) = 0;
};

class FaxFlow : public Box, public ILightFaxClient {
public:
    enum Step { Form, Sending, Failed, Sent, Left };

    struct Document {
        QString accessionNumber;
        bool isPathology = false;
    };

    /// `document` tells which report is on show when the user sends the form.
    explicit FaxFlow(std::function<Document()> document);

    QString faxServiceURL() const override { return _address; }
    void setFaxServiceURL(const QString& address) override { _address = address; }
    QString recipientFaxNumber() const override;
    void setRecipientFaxNumber(const QString& number) override;
    QString recipientName() const override;
    void setRecipientName(const QString& name) override;

    /// Shows an empty form.
    void begin();
    /// Ends a request that is under way.
    void stop() { _loader.close(); }

    /// When false, an empty number is sent and the server decides.
    bool requiresNumber = true;
    /// The holder shows the flow in every step but `Sending`, its own wait, and `Left`.
    Signal<Step> stepReached;

private:
    struct Order {
        Document document;
        QString number;
        QString name;
    };

    QWidget* makeForm();
    void markNumber(bool missing);
    void submit();
    void faxReport();
    void onFaxComplete(const QString& text);
    void onFaxError(const QString& text);
    void enter(Step step, QWidget* page);

    std::function<Document()> _document;
    QString _address;
    Order _order; ///< A retry sends it as it was, whichever report is on show by then.
    SimpleDataLoader _loader;

    TextInput* _faxNumberTextInput;
    TextInput* _recNameTextInput;
    Label* _missingNumber;
    Label* _faxErrorLabel;
    Label* _confirmation;
    QWidget* _faxForm;
    QWidget* _faxErrorGroup;
    QWidget* _faxCompleteGroup;
};
