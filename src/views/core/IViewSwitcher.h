#pragma once

#include <QString>

/// A screen that shows one of several kinds of content, named by a `ContentType` word.
class IViewSwitcher {
public:
    virtual ~IViewSwitcher() = default;

    virtual QString contentType() const = 0;
    virtual void setContentType(const QString& contentType) = 0;
};
