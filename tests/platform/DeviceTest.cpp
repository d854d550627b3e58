/*
 * Tests launch options, stored values and icon lookup. Options are parsed from a list of words or
 * built directly, then given to a Runtime, which must exist while Storage and KeyValueStore are
 * used.
 */
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"
#include "platform/ui/Theme.h"
#include "support/Wait.h"

#include <QTemporaryDir>

TEST(LaunchOptions, RoutesByTheFirstMatchingRule)
{
    // A rule reads host:port:new host:new port. An empty field matches anything on the left and
    // keeps the original on the right, so the second rule sends any host on 1935 to ::1, port
    // unchanged.
    const auto options = LaunchOptions::parse(
        {"--connect-to", "a.example:443:127.0.0.1:5000", "--connect-to", ":1935:[::1]:"});
    EXPECT_EQ(options.route("A.example", 443), std::pair(QString("127.0.0.1"), 5000));
    EXPECT_EQ(options.route("a.example", 1935), std::pair(QString("::1"), 1935));
    EXPECT_EQ(options.route("b.example", 443), std::pair(QString("b.example"), 443));
}

TEST(LaunchOptions, RefusesWhatItCannotUse)
{
    for (const QString line : {"--fast 1", "--dpi", "--dpi 0", "--screen 1024", "--connect-to a:1",
                               "--descriptor /no/such/file", "--ca-file /"})
        EXPECT_THROW(LaunchOptions::parse(line.split(' ')), std::invalid_argument) << line;
    EXPECT_THROW(Runtime({.descriptor = "/dev/null"}), std::runtime_error);
}

TEST(Storage, KeepsValuesAcrossRunsAndSurvivesDamage)
{
    const QTemporaryDir folder;
    // This folder does not exist yet.
    const LaunchOptions options{.storage = folder.filePath("new")};
    {
        const Runtime first(options);
        ASSERT_TRUE(Storage::write("store.json", "{ damaged"));
        // Damaged content reads as having no values, and the next setValue replaces it.
        EXPECT_EQ(KeyValueStore("store").value("name"), std::nullopt);
        EXPECT_TRUE(KeyValueStore("store").setValue("name", "Жé"));
        // store.json is a file, so nothing can be written beneath it.
        EXPECT_FALSE(Storage::write("store.json/below", "text"));
    }
    const Runtime second(options);
    EXPECT_EQ(KeyValueStore("store").value("name"), "Жé");
}

TEST(Theme, DrawsIconsByName)
{
    EXPECT_TRUE(Theme::hasGlyph("arrow_back"));
    EXPECT_FALSE(Theme::hasGlyph("no_such_icon"));
}
