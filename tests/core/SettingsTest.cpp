/*
 * Drives the settings model through full application starts, a simulated clock and the stored
 * preference file. The tests change values on the proxy, move the clock until the delayed save is
 * due, then read the file or start again to see what was kept. A new start on the same storage
 * acts as a restart: it ends the previous run, which saves any change still pending.
 */
#include "core/CoreFixture.h"
#include "core/model/core/SettingsProxy.h"
#include "core/notifications/SettingsNotification.h"
#include "platform/device/Storage.h"

#include <QFile>

namespace {

class Settings : public CoreFixture {
protected:
    static SettingsProxy& settings() { return *app().getSettingsProxy(); }

    QString file() const { return Storage::readPath(storage.filePath("pref.xml")).value_or(""); }

    void startWithFile(const QByteArray& text)
    {
        // The old run must end before the file is written, because ending saves a pending change
        // and could overwrite this text.
        root.reset();
        QFile preferences(storage.filePath("pref.xml"));
        ASSERT_TRUE(preferences.open(QFile::WriteOnly));
        preferences.write(text);
        preferences.close();
        start();
    }

    static QByteArray tree(const QByteArray& version, const QByteArray& key,
                           const QByteArray& value)
    {
        return "<p><version>" + version + "</version><settings><section name='x'><setting name='" +
               key + "' value='" + value + "'/></section></settings></p>";
    }
};

} // namespace

TEST_F(Settings, AFirstStartTakesTheFamilysDefaultsAndWritesNothing)
{
    start();
    EXPECT_EQ(settings().contentLimitSize(), 2);
    EXPECT_EQ(settings().penColor(), 0xffff00u);
    EXPECT_EQ(settings().autologoutTimeout(), 3600000);
    EXPECT_FALSE(settings().autologoutPolicy() || settings().anonymize());
    // Setting the value it already has must leave nothing to save; the restart below would
    // otherwise write it out.
    settings().setPenColor(0xffff00);

    options.screen = {360, 640};
    start();
    EXPECT_EQ(settings().contentLimitSize(), 1);
    EXPECT_EQ(file(), "");
}

TEST_F(Settings, ChangesAreAnnouncedAtOnceAndSavedWhenTheyPause)
{
    start();
    QStringList keys;
    const auto listener =
        app().listen(SettingsNotification::SETTING_CHANGED,
                     [&](const SettingValue&, const QString& key) { keys << key; });
    settings().setPenColor(0xff0000);
    clock.advance(1000);
    settings().setContentLimitSize(4);
    EXPECT_EQ(keys.join(' '), "pen_color loaded_stud_num");
    // The second change restarts the 1500 ms wait, so the file appears 2500 ms after the first
    // change.
    clock.advance(1499);
    EXPECT_EQ(file(), "");
    clock.advance(1);
    EXPECT_TRUE(file().startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>"));
    EXPECT_TRUE(file().contains("\"16711680\"") && file().contains("\"1800000\"")) << file();

    start();
    EXPECT_EQ(settings().penColor(), 0xff0000u);
    EXPECT_EQ(settings().contentLimitSize(), 4);
}

TEST_F(Settings, APendingChangeIsSavedOnSuspensionAndAtTheEnd)
{
    start();
    settings().setAutologoutPolicy(true);
    running().runtime().suspending();
    EXPECT_TRUE(file().contains("\"true\""));

    settings().setAnonymize(true);
    start();
    EXPECT_TRUE(settings().anonymize());
}

TEST_F(Settings, AnOlderFileIsMergedAtOnceAndANewerOneIsLeftAlone)
{
    // 4.7 is cut to 4. Version 1.0.1 is below 1.0.2, so the merged file is there without moving
    // the clock.
    startWithFile(tree("1.0.1", "loaded_stud_num", "4.7"));
    EXPECT_EQ(settings().contentLimitSize(), 4);
    EXPECT_TRUE(file().contains("1.0.2") && file().contains("anonymize")) << file();

    const QByteArray newer = tree("1.1", "autologout_timeout", "99999999");
    startWithFile(newer);
    // The value is held at one day, 24 * 60 * 60 * 1000 = 86400000 ms, while the file keeps its
    // own number.
    EXPECT_EQ(settings().autologoutTimeout(), 86400000);
    EXPECT_EQ(file(), newer);

    // The settings that it lacks take their defaults, and can be changed.
    EXPECT_EQ(settings().contentLimitSize(), 2);
    settings().setAnonymize(true);
    start();
    EXPECT_TRUE(settings().anonymize());
}

TEST_F(Settings, AnUnusableFileGivesTheDefaults)
{
    for (const char* text :
         {"", "junk", "<root><version>1.0.2", "<r><version>2</version></r>", "\xff\xfe<"}) {
        startWithFile(text);
        EXPECT_EQ(settings().contentLimitSize(), 2) << text;
    }
}

TEST_F(Settings, AFailedWriteKeepsTheValueForTheRun)
{
    startWithFile("a file where the folder should be");
    // The storage folder is now the path of a plain file, so no preference file can be created
    // inside it.
    options.storage = storage.filePath("pref.xml");
    start();
    settings().setAnonymize(true);
    clock.advance(1500);
    EXPECT_TRUE(settings().anonymize());
    EXPECT_EQ(file(), "a file where the folder should be");
}

TEST(SettingsVersions, CompareByTheirFirstThreeNumbers)
{
    // Missing or non-numeric parts count as 0, parts compare as numbers (10 is above 9), and a
    // fourth part is ignored.
    const std::tuple<const char*, const char*, int> rows[] = {
        {"1.0", "1.0.0", 0}, {"1.0.10", "1.0.9", 1}, {"1.x.2", "1.0.2", 0},
        {"", "0.0.1", -1},   {"1.0.2", "1.1", -1},   {"1.2.3.4", "1.2.3.9", 0}};
    for (const auto& [first, second, order] : rows)
        EXPECT_EQ(PreferenceService::comparePrefVersions(first, second), order) << first;
}
