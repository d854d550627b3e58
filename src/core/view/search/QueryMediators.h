// The mediators of the full query screens. They work on the edition's archive search.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "platform/base/Timer.h"

class QRProxyBase;
class QueryFormView;

class SearchScreenMediator : public ViewMediatorBase {
public:
    /// From a completed move to the study list.
    static constexpr int EXIT_TIMER_DELAY = 2000;

    using ViewMediatorBase::ViewMediatorBase;

protected:
    void configObjects() override;

    /// Sends a notification to the search model.
    template <class Body>
    void ask(Notification<Body> notification, std::type_identity_t<Body> body = {}) const
    {
        sendNotification(notification, std::move(body), modelName());
    }
    /// Follows the states of one of the model's lines for as long as the screen is available.
    void follow(Notification<QString> line, std::function<void(const QString& state)> handler);
    /// Covers the screen until a second after it has given way.
    void announceMove();

    QRProxyBase* _search = nullptr;

private:
    QString modelName() const;
};

/// What the two screens with a query form share.
class QueryFormMediator : public SearchScreenMediator {
public:
    using SearchScreenMediator::SearchScreenMediator;

protected:
    void configObjects() override;
    void readTemp() override;
    void configView() override;
    void writeTemp() override;

    /// A valid query has been sent.
    virtual void onSubmitted() {}

private:
    QueryFormView* form() const;
    QRetrievePtr collectQRetrieveData() const;
    void submit();
    void showListState(const QString& state);
};

class CFindFormViewMiniMediator : public QueryFormMediator {
public:
    static constexpr Word NAME{"CFindFormViewMiniMediator"};

    explicit CFindFormViewMiniMediator(View* view) : QueryFormMediator(NAME, view) {}

protected:
    void configView() override;
    void onSubmitted() override;
};

class QRViewMaxiMediator : public QueryFormMediator {
public:
    static constexpr Word NAME{"QRViewMaxiMediator"};

    explicit QRViewMaxiMediator(View* view) : QueryFormMediator(NAME, view) {}

protected:
    void configView() override;
    void onViewActive() override;
    void removeObjects() override;

private:
    void showSearchState();
    void showMoveState(const QString& state);
    void openViewer();

    Timer _exitTimer;
};

class CMoveViewMiniMediator : public SearchScreenMediator {
public:
    static constexpr Word NAME{"CMoveViewMiniMediator"};

    explicit CMoveViewMiniMediator(View* view) : SearchScreenMediator(NAME, view) {}

protected:
    void configView() override;

private:
    void showSearchState();
    void startExitTimer();

    /// The facade holds it, since it runs on when the screen is left.
    std::weak_ptr<Timer> _exitTimer;
};
