// The screens that show the server's page about the operator.
#pragma once

#include "services/net/SimpleDataLoader.h"
#include "views/core/TypedView.h"

class HtmlDisplay;

/// Loads its page itself when its creation completes.
class AboutView : public TypedView {
public:
    QString aboutUsAddress;

    void load();
    void stop() { _loader.close(); }

protected:
    explicit AboutView(Word type);
    void onCreationComplete() override { load(); }

private:
    HtmlDisplay* _info;
    Box* _indicatorGroup;
    Box* _panels;
    SimpleDataLoader _loader;
};

/// Has a back button of its own, which raises BACK.
class AboutViewMini : public AboutView {
public:
    static constexpr Word TYPE{"AboutViewMini"};
    AboutViewMini();
};

/// The page holds no patient data, so `isDemo` changes nothing.
class AboutViewMaxi : public AboutView, public IDemoView {
public:
    static constexpr Word TYPE{"AboutViewMaxi"};
    AboutViewMaxi() : AboutView(TYPE) {}

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override { _demo = demo; }

private:
    bool _demo = false;
};
