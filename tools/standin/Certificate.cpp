/*
 * Makes a fresh key and a certificate signed with that same key, naming the given hosts. The
 * constructor does all the work and throws if signing or opening the file fails. The certificate
 * goes to a temporary file that lives as long as the object, while the key is handed out only from
 * memory.
 */
#include "Certificate.h"

#include <QDir>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace standin {
namespace {

void addExtension(X509* certificate, int id, const QByteArray& value)
{
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value.constData());
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

Certificate::Certificate(const QStringList& hosts)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _x509(X509_new(), X509_free),
      _file(QDir::tempPath() + "/velto-standin-XXXXXX.pem")
{
    constexpr long DAY = 24 * 3600;
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509()), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 30 * DAY);
    X509_set_pubkey(x509(), key());
    X509_NAME* name = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const uchar*>("Velto stand-in"), -1, -1, 0);
    X509_set_issuer_name(x509(), name);
    addExtension(x509(), NID_basic_constraints, "critical,CA:TRUE");
    // Two hosts a and b become "DNS:a,DNS:b"; the leading prefix covers the first, the separator
    // the rest.
    addExtension(x509(), NID_subject_alt_name, ("DNS:" + hosts.join(",DNS:")).toUtf8());
    if (!X509_sign(x509(), key(), EVP_sha256()) || !_file.open())
        throw std::runtime_error("The stand-in's certificate could not be made");

    // BIO_NOCLOSE leaves the descriptor to _file, which closes it itself.
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_fd(_file.handle(), BIO_NOCLOSE),
                                                        BIO_free);
    PEM_write_bio_X509(out.get(), x509());
}

QByteArray Certificate::keyPem() const
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PrivateKey_traditional(out.get(), key(), nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    // The pointer refers to the BIO's own memory, so the bytes are copied into the result before
    // the BIO is freed.
    const long size = BIO_get_mem_data(out.get(), &bytes);
    return {bytes, size};
}

} // namespace standin
