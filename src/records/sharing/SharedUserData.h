/*
 * Holds one user's details and a tick; the id and the address are plain values, while the other
 * fields are observed through the record.
 */
#pragma once

#include "platform/base/Observable.h"

/// The user record of `ShareStudiesProxy`.
class SharedUserData : public Observable {
public:
    // Some parameters differ in name from their fields: login fills userName, and employer fills
    // company.
    explicit SharedUserData(QString uid = {}, QString login = {}, QString address = {},
                            QString first = {}, QString last = {}, QString employer = {})
        : id(std::move(uid)), email(std::move(address)), userName(this, std::move(login)),
          firstName(this, std::move(first)), lastName(this, std::move(last)),
          company(this, std::move(employer))
    {
    }

    QString id;
    QString email;
    Observed<QString> userName;
    Observed<QString> firstName;
    Observed<QString> lastName;
    Observed<QString> company;
    Observed<bool> selected{this};
};
