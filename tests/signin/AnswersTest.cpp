/*
 * Checks, without starting the app, how sign-in and password answers are read, how lists of texts
 * are split and joined, and which sizes and colours the sign-in skins take. The parsers get small
 * pieces of XML and are judged by the fields or the error they return. The skins depend on the
 * theme installed last, so the density has to be set before a skin is built.
 */
#include "records/signin/UserData.h"
#include "services/help/Util.h"
#include "services/parsers/signin/ForgotPasswordParser.h"
#include "services/parsers/signin/LoginInformationParser.h"
#include "skins/SignInArt.h"
#include "skins/SkinParts.h"
#include "support/Values.h"
#include "support/Wait.h"

namespace {

// Begins with a complete ID and name, so that a test adds only the elements it is about and is not
// refused for a missing one.
LoginInformationParser userWith(const QString& children)
{
    return LoginInformationParser(
        answer("<user><user_id>7</user_id><username>ann</username>" + children + "</user>"));
}

TEST(LoginAnswer, IsRefusedWithItsReason)
{
    // An auth_error replaces the complaints about missing fields, and without a reason it still
    // refuses, with an empty text. An answer with no user at all also names the session, and its
    // text ends without a semicolon.
    const std::pair<const char*, const char*> refusals[] = {
        {"<user><user_id/><username/></user><auth_error error='No'/>", "No"},
        {"<auth_error/>", ""},
        {"<user/>", "User ID is not found; User name is not found; "},
        {"<user><user_id>7</user_id></user>", "User name is not found; "},
        {"", "User ID is not found; Session ID is not found; User name is not found"},
    };
    for (const auto& [children, reason] : refusals) {
        const LoginInformationParser parsed(answer(children));
        EXPECT_TRUE(parsed.informationError) << children;
        EXPECT_EQ(parsed.informationErrorString, reason);
    }
    EXPECT_EQ(LoginInformationParser().informationErrorString, "XML is not found");
}

TEST(LoginAnswer, GrantsARightOnlyForTheExactWord)
{
    const auto bare = userWith("<qr_settings/><connect_id>5</connect_id>");
    EXPECT_FALSE(bare.informationError || bare.searchAllServers || bare.selectServers ||
                 bare.faxEnabled || bare.keyImagesEnabled);
    // The one right that is granted when its element is missing; the others checked here need an
    // explicit "true".
    EXPECT_TRUE(bare.qrAnyRefPhysician);
    EXPECT_EQ(bare.connectId, "5");

    // "True" and "1" do not count as "true", so even the right granted by default is withdrawn. An
    // empty profile_connect wins over the connect_id of 5.
    const auto odd = userWith(
        "<qr_any_rf>True</qr_any_rf><is_instructor>1</is_instructor><fax_enabled>true</fax_enabled>"
        "<qr_settings select_servers='true'/><profile_connect/><connect_id>5</connect_id>");
    EXPECT_FALSE(odd.qrAnyRefPhysician || odd.isInstructor || odd.searchAllServers ||
                 odd.keyImagesEnabled);
    EXPECT_TRUE(odd.faxEnabled && odd.selectServers);
    EXPECT_EQ(odd.connectId, "");
}

TEST(ReminderAnswer, AnErrorWinsUnlessItIsEmpty)
{
    // An error with a text beats a success. An empty auth_error hides the request_error behind it,
    // so a success counts; without a success the content is at fault.
    const std::pair<const char*, std::optional<QString>> answers[] = {
        {"<request_success/><request_error message='No'/>", "No"},
        {"<auth_error error=''/><request_error message='No'/><request_success/>", std::nullopt},
        {"<auth_error error=''/>", "Content error."},
    };
    for (const auto& [children, error] : answers)
        EXPECT_EQ(ForgotPasswordParser::getErrors(answer(children)), error) << children;
}

TEST(UserTexts, DropEmptyPieces)
{
    // Pieces are trimmed and blank ones dropped, but the repeated "12" stays and the order is
    // kept.
    EXPECT_EQ(Util::readDataStringToVector("12, 34, ,,12"), QStringList({"12", "34", "12"}));
    EXPECT_TRUE(Util::readDataStringToVector("").isEmpty());
    EXPECT_EQ(Util::writeDataVectorToString({"", "a", "", "b"}), "a,b");
    EXPECT_EQ(UserData::fullName("Lee", "Ann"), "Lee, Ann");
    EXPECT_EQ(UserData::fullName("", "Ann"), "Ann");
}

TEST(SignInSkins, FollowTheirOwnTablesOfDensities)
{
    Theme::install(480);
    EXPECT_EQ(KORVALoginButtonSkin({}).corner, 30);
    EXPECT_EQ(QELLoginV3ButtonSkin({}).defaultSize, QSize(166, 56));
    EXPECT_EQ(QELLoginV3ButtonMiniSkin({}).defaultSize, QSize(300, 92));
    Theme::install(240);
    // Also 30, at half the density used for the other button above: each skin has its own table,
    // so sizes cannot be scaled from one to another.
    EXPECT_EQ(KORVALoginButtonSkin3({}).corner, 30);
    EXPECT_EQ(TextInputTanixMaxiSkin({}).defaultSize, QSize(479, 81));
    Theme::install();
    EXPECT_EQ(KORVALoginButtonSkin3({}).fill.color().alpha(), 0);
    // Pressed, each colour channel falls to 70 percent: 100 becomes 70, 200 becomes 140 and 0
    // stays 0.
    EXPECT_EQ(KORVATermsOfUseButtonSkin({.down = true, .fill = QColor(100, 200, 0)}).fill.color(),
              QColor(70, 140, 0));
}

} // namespace
