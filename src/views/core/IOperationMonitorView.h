#pragma once

#include <QString>

/// A screen that shows how one running operation stands.
class IOperationMonitorView {
public:
    virtual ~IOperationMonitorView() = default;

    /// A word of `Status`.
    virtual QString status() const = 0;
    virtual void setStatus(const QString& status, const QString& info = {}) = 0;
};
