/*
 * Answers questions about the system and the application out of the current Runtime, which must
 * exist before any of these calls. The system is found by looking for a platform code in the
 * runtime's version text, and the other answers are texts below the descriptor's root.
 */
#include "platform/device/Platform.h"

#include "platform/device/Runtime.h"

namespace {

Xml element(const QString& name)
{
    return Runtime::current().descriptor().child(name);
}

} // namespace

QString Platform::os()
{
    constexpr std::pair<const char*, Word> CODES[] = {
        {"WIN", WINDOWS}, {"LNX", LINUX}, {"MAC", MAC_OS}, {"AND", ANDROID}, {"IOS", IOS}};
    for (const auto& [code, word] : CODES) {
        if (Runtime::current().version.contains(code))
            return word;
    }
    return UNKNOWN;
}

QString DescriptorParser::appId()
{
    return element("id").text();
}

QString DescriptorParser::appVer()
{
    return element("versionNumber").text();
}

QString DescriptorParser::appVerLabel()
{
    return element("versionLabel").text();
}

QString DescriptorParser::appName()
{
    return element("name").text();
}

QString DescriptorParser::host(const QString& server)
{
    return element("hosts").child(server).text();
}
