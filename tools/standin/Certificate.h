// A self-signed certificate for the editions' hosts, made at start-up.
#pragma once

#include <QStringList>
#include <QTemporaryFile>

#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace standin {

class Certificate {
public:
    explicit Certificate(const QStringList& hosts);

    x509_st* x509() const { return _x509.get(); }
    evp_pkey_st* key() const { return _key.get(); }
    QByteArray keyPem() const;
    /// The certificate alone, for clients to trust.
    QString pemFile() const { return _file.fileName(); }

private:
    std::shared_ptr<evp_pkey_st> _key;
    std::shared_ptr<x509_st> _x509;
    QTemporaryFile _file;
};

} // namespace standin
