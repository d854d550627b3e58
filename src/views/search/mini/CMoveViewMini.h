// The phone's results of a full query, in which studies are ticked and moved. It raises STOP to end
// a wait.
#pragma once

#include "platform/ui/List.h"
#include "records/search/StudiesResponseData.h"
#include "views/core/TypedView.h"

class CMoveViewMini : public TypedView, public IDemoView, public IAlertView {
public:
    static constexpr Word TYPE{"CMoveViewMini"};

    CMoveViewMini();

    /// An empty state or request type keeps the one before.
    void setState(const QString& state = {}, const QString& lastRequestType = {},
                  const QString& info = {}, const StudiesResponsePtr& data = {});

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;
    void showAlert(const QString& text = {}, const QString& title = {}) override;

private:
    void showInfo(const QString& text, const QColor& color);

    QString _state;
    QString _lastRequestType;
    bool _demo = false;
    List<FoundStudyPtr>* _studies = new List<FoundStudyPtr>;
    Label* _info;
    Box* _infoArea;
    Box* _content;
    Box* _loading;
    Box* _panels;
};
