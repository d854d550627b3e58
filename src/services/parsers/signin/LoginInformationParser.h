#pragma once

#include "platform/base/Xml.h"

/// Reads the answer to a sign-in: the user and the user's rights, or why it was refused.
struct LoginInformationParser {
    explicit LoginInformationParser(const Xml& root = {});

    bool informationError = false;
    QString informationErrorString;

    QString userID;
    QString userName;
    QString firstName;
    QString lastName;
    /// A comma list.
    QString connectId;
    bool isInstructor = false;

    bool searchAllServers = false;
    bool selectServers = false;
    bool qrAnyRefPhysician = true;
    bool faxEnabled = false;
    bool keyImagesEnabled = false;

private:
    void refuse(const QString& reason);
    void readUser(const Xml& user);
};
