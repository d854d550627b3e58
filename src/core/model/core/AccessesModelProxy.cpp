/*
 * Builds the addresses that take more than a fixed path: the prefix that the HTTP endpoints share,
 * the media server, and the pages that stay on the velto host. Hosts come from an Edition, picked
 * by the build type that ApplicationBuildProxy holds or fixed to VELTO. The build type must be set
 * before the first HTTP address is asked for, because the prefix is kept from then on.
 */
#include "core/model/core/AccessesModelProxy.h"

#include "core/model/core/ApplicationBuildProxy.h"
#include "platform/bus/Facade.h"
#include "platform/device/Platform.h"
#include "platform/device/Runtime.h"

namespace {

constexpr Word ENDPOINTS{"/apps/endpoints/"};
constexpr Word MEDIA_APPLICATION{"/NorbelCommunicationServer"};

QString hostOf(const Edition& edition)
{
    return DescriptorParser::host(edition.server);
}

// Passes by urlPrefix(), so the host and the https scheme stay the same in each edition.
QString veltoEndpoint(const char* path)
{
    return "https://" + hostOf(Edition::of(ApplicationBuildType::VELTO)) + ENDPOINTS + path;
}

} // namespace

QString AccessesModelProxy::aboutInfoAddress() const
{
    return veltoEndpoint("static/about-us");
}

QString AccessesModelProxy::qrStatusReportAddress() const
{
    return veltoEndpoint("qr-status-report");
}

QString AccessesModelProxy::mediaServerAddress() const
{
    return "rtmp://" + hostOf(edition()) + MEDIA_APPLICATION;
}

QString AccessesModelProxy::mediaServerRTMPSAddress() const
{
    // The test server speaks the plain protocol on the secure port.
    const char* scheme = edition().secure ? "rtmps://" : "rtmp://";
    return scheme + hostOf(edition()) + ":8443" + MEDIA_APPLICATION;
}

QString AccessesModelProxy::termsOfUseLocalAddress() const
{
    return edition().termsOfUseFile;
}

QString AccessesModelProxy::hipaaAgreementLocalFileAddress() const
{
    return edition().agreementFile;
}

QString AccessesModelProxy::urlPrefix() const
{
    if (_urlPrefix.isEmpty()) {
        // Both conditions must hold: a test build without a debugger still talks to the host of
        // its edition.
        const bool development = edition().buildType == ApplicationBuildType::VELTO_TEST &&
                                 Runtime::current().isDebugger;
        _urlPrefix = (edition().secure ? "https://" : "http://") +
                     (development ? DescriptorParser::host("development") : hostOf(edition()));
    }
    return _urlPrefix;
}

QString AccessesModelProxy::endpoint(const char* path) const
{
    return urlPrefix() + ENDPOINTS + path;
}

const Edition& AccessesModelProxy::edition() const
{
    // Looked up on each call, so the media addresses follow a later change of build type, while
    // the kept prefix does not.
    const auto* build = facade().retrieveProxy<ApplicationBuildProxy>();
    if (!build)
        throw std::logic_error("There is no edition model");
    return Edition::of(build->buildType);
}
