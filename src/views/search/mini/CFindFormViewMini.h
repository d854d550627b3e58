// The phone's full query form. It has no results of its own, and raises STOP to end a wait.
#pragma once

#include "views/search/QueryFormView.h"

class CFindFormViewMini : public QueryFormView {
public:
    static constexpr Word TYPE{"CFindFormViewMini"};

    CFindFormViewMini();

    void setLastRequestType(const QString& type) override;
    void setQRetrieveBlockState(const QString& state, const QString& text = {}) override;

private:
    QString _requestStatus;
    Label* _info;
    QWidget* _form;
    Box* _loading;
    Box* _panels;
};
