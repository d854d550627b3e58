// The archive search of the search screens. An edition registers one of these two.
#pragma once

#include "core/model/search/QRProxyBase.h"

class QRProxy : public QRProxyBase {
public:
    static constexpr Word NAME{"QRProxy"};

    QRProxy() : QRProxyBase(NAME, qrProxyOptions()) {}

    static QRPInitOptions qrProxyOptions();
};

/// Keeps ticks by study and archive server, so that one move can gather from several servers.
class QRProxy2 : public QRProxyBase {
public:
    static constexpr Word NAME{"QRProxy2"};

    QRProxy2() : QRProxyBase(NAME, QRProxy::qrProxyOptions()) {}

protected:
    /// Also gives them the library's node id and rights.
    void findAlreadyMovedStudies(const StudyList& studies) override;
    QString selectionKey(const StudyInfo& study) const override;
    void requestMove(const QStringList& keys) override;

private:
    static StudyPtr decodeFoundStudyFromString(const QString& key);
};
