#pragma once

#include "platform/bus/Proxy.h"
#include "records/forms/RegisterFormItemInfo.h"
#include "services/net/SimpleDataLoader.h"

class Xml;

/// Account sign-up: fetches the form, sends it back filled, and remembers on the device that this
/// has been done.
class RegisterProxy : public Proxy {
public:
    static constexpr Word NAME{"RegisterProxy"};
    static constexpr Word DATA_STORAGE{"SharedData"};
    static constexpr Word INFO_CONNECTING{"Connecting..."};

    RegisterProxy();

    /// A RegisterState word.
    const QString& state() const { return _state; }
    /// The text to show with the state.
    const QString& info() const { return _info; }
    const RegisterFormItems& formItemsList() const { return _items; }

    /// Does nothing while a request runs, or once the device has signed up.
    void getFormInfo();
    /// Does nothing unless the form is open. The form checks the values beforehand.
    void submitData();

private:
    void request(const QString& address, Word stateOnFailure,
                 bool (RegisterProxy::*read)(const Xml&));
    bool readForm(const Xml& answer);
    bool readVerdict(const Xml& answer);
    void setState(Word state, const QString& info);

    QString _state;
    QString _info;
    RegisterFormItems _items;
    SimpleDataLoader _loader;
};
