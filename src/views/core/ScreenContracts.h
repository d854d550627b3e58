// What screens of every area can promise to their mediators.
#pragma once

#include "platform/base/Word.h"

/// A screen that declares a constant TYPE, by which its mediator and its kept state are found.
class ITypedView {
public:
    virtual ~ITypedView() = default;
    virtual QString viewType() const = 0;
};

/// A screen or component that can mask patient data.
class IDemoView {
public:
    virtual ~IDemoView() = default;
    virtual bool isDemo() const = 0;
    virtual void setDemo(bool demo) = 0;
};

class IAlertView {
public:
    virtual ~IAlertView() = default;
    virtual void showAlert(const QString& text = {}, const QString& title = {}) = 0;
};
