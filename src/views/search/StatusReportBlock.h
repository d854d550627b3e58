// A panel for a study row that shows the server's report on the study's move.
#pragma once

#include "platform/ui/Layout.h"

class Label;

/// A caption with its value.
class InformationBlock : public Box {
public:
    explicit InformationBlock(const QString& labelText = {});

    QString labelText() const;
    void setLabelText(const QString& text);
    QString messageText() const;
    void setMessageText(const QString& text);
    QColor textColor() const;
    void setTextColor(const QColor& color);

private:
    Label* _label;
    Label* _message;
};

/// Its reload button raises `ViewEvent::REPEAT`, which does not bubble.
class StatusReportBlock : public Box {
public:
    StatusReportBlock();

    QString status() const { return _status->messageText(); }
    /// Also colours all three values.
    void setStatus(const QString& status);
    QString message() const { return _message->messageText(); }
    void setMessage(const QString& message) { _message->setMessageText(message); }
    QString transferredObjects() const { return _transferred->messageText(); }
    void setTransferredObjects(const QString& count) { _transferred->setMessageText(count); }
    bool isVerifing() const { return _reload->isHidden(); }
    /// Shows a busy indicator in place of the reload button.
    void setVerifing(bool verifying);

private:
    InformationBlock* _status = new InformationBlock("Status");
    InformationBlock* _message = new InformationBlock("Message");
    InformationBlock* _transferred = new InformationBlock("Transferred objects");
    QWidget* _reload;
    QWidget* _busy;
};
