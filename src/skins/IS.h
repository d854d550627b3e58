// The catalogue of icons. A name gives the icon's role and its size at 160 dpi.
#pragma once

#include "platform/ui/Art.h"

#include <algorithm>

namespace IS {

/// The edition's logo for the tablet report screen, and for the phone's.
Art getReportViewLogo(const QString& edition);
// Differs from the tablet's only for KORVA, whose logo drops from 140 by 36 to 94 by 24.
Art getReportViewLogoMini(const QString& edition);

// Defined in IS.cpp, so that users of this header don't depend on Brand.h. The definitions are
// constexpr, so other static objects can copy them while they are initialised.
extern const Art VELTO_LOGO;
extern const Art TANIX_LOGO;
extern const Art KORVA_LOGO;
extern const Art KORVA_LOGO_MINI;

// Ignores the ink and asks the theme for its accent each time it paints. Declared up here because
// homeIconColored_30x30 needs its address.
void drawColoredHome(QPainter& painter, const QRectF& box, const QColor& ink);
// Ignores the ink as well and uses the theme's muted colour.
void drawPoweredByTanix(QPainter& painter, const QRectF& box, const QColor& ink);
/// A glyph in the accent colour on a tinted plate.
void drawTile(QPainter& painter, const QRectF& box, const char* glyph);

// Carries a string literal as a template argument, which a plain const char* can't do. The length
// is deduced and counts the closing zero: "refresh" gives 8. The members have to stay public, or
// the type could no longer be that of a template parameter.
template <std::size_t length>
struct GlyphName {
    // Not explicit, so that the literal in drawTileOf<"refresh"> converts by itself. Copies the
    // closing zero too, which lets text pass for a C string.
    constexpr GlyphName(const char (&name)[length]) { std::copy_n(name, length, text); }
    char text[length]{};
};

// Binds the glyph at compile time, since the drawing function of an Icon has no parameter for it.
// Icons with the same glyph share one function, which fits the plate to whatever box it gets. The
// text lives as long as the program, as template argument objects do.
template <GlyphName glyph>
void drawTileOf(QPainter& painter, const QRectF& box, const QColor&)
{
    drawTile(painter, box, glyph.text);
}

// Sections of the application.
inline constexpr Icon logoutIcon_43x39{"logout", 43, 39};
// The viewer's glyph stands in five entries of this header, so a new one has to be put in each.
inline constexpr Icon viewerIcon_44x39{"photo_library", 44, 39};
inline constexpr Icon conferenceIcon_44x39{"groups", 44, 39};
inline constexpr Icon aboutUsIcon_44x39{"info_outline", 44, 39};
inline constexpr Icon cdsIcon_30x41{"fact_check", 30, 41};
inline constexpr Icon oeIcon_36x41{"assignment", 36, 41};

// Action bars.
inline constexpr Icon seriesListIcon_30x30{"view_list", 30, 30};
inline constexpr Icon helpIcon_20x31{"help_outline", 20, 31};
inline constexpr Icon refreshIcon_28x31{"refresh", 28, 31};
inline constexpr Icon reloadSessionsIcon_35x30{"sync", 35, 30};
inline constexpr Icon newSessionIcon_35x30{"video_call", 35, 30};
inline constexpr Icon endSessionIcon_35x30{"call_end", 35, 30};
inline constexpr Icon faxIcon_30x30{"print", 30, 30};
inline constexpr Icon menuIcon_30x30{"menu", 30, 30};
inline constexpr Icon backIcon_44x21{"arrow_back", 44, 21};
inline constexpr Icon toolSetIcon_30x30{"build", 30, 30};
// Has the size of its neighbours despite the name, and not the outlined glyph of
// aboutUsIcon_44x39.
inline constexpr Icon infoIconMini_30x30{"info", 30, 30};
inline constexpr Icon splitImagesIcon_30x30{"grid_view", 30, 30};
inline constexpr Icon priorListIcon_30x30{"compare", 30, 30};
inline constexpr Icon reloadIcon_30x30{"refresh", 30, 30};
inline constexpr Icon searchIcon_30x30{"search", 30, 30};
inline constexpr Icon settingsIcon_30x30{"settings", 30, 30};
inline constexpr Icon shareIcon_30x30{"share", 30, 30};
inline constexpr Icon logoutIcon_30x30{"logout", 30, 30};
inline constexpr Icon studyListIcon_30x30{"format_list_bulleted", 30, 30};
inline constexpr Icon addIcon_30x30{"add", 30, 30};
inline constexpr Icon removeIcon_30x30{"remove", 30, 30};
inline constexpr Icon okIcon_30x30{"check", 30, 30};
inline constexpr Icon deleteIcon_30x30{"delete", 30, 30};
inline constexpr Icon editIcon_30x30{"edit", 30, 30};
inline constexpr Icon settingsIcon_2_30x30{"tune", 30, 30};
inline constexpr Icon gridIcon_30x30{"apps", 30, 30};
// One glyph in three boxes. The suffix of a name repeats the box, so the two have to change
// together.
inline constexpr Icon gridIcon_39x39{"apps", 39, 39};
inline constexpr Icon gridIcon_35x30{"apps", 35, 30};
inline constexpr Icon celticCrossIcon_30x30{"gps_fixed", 30, 30};
inline constexpr Icon xRayIcon_30x30{"accessibility_new", 30, 30};
inline constexpr Icon viewerIcon_39x39{"photo_library", 39, 39};

// Conference controls.
inline constexpr Icon audioOnIcon_30x30{"mic", 30, 30};
// An on and an off icon share one size, so a switch from one to the other moves nothing around
// them.
inline constexpr Icon audioOffIcon_30x30{"mic_off", 30, 30};
inline constexpr Icon audioOnIcon_39x39{"mic", 39, 39};
inline constexpr Icon audioOffIcon_39x39{"mic_off", 39, 39};
inline constexpr Icon videoOnIcon_30x30{"videocam", 30, 30};
inline constexpr Icon videoOffIcon_30x30{"videocam_off", 30, 30};
inline constexpr Icon videoOnIcon_39x39{"videocam", 39, 39};
inline constexpr Icon videoOffIcon_39x39{"videocam_off", 39, 39};

// Patient lists and reports.
inline constexpr Icon myPatientsIcon_30x30{"recent_actors", 30, 30};
inline constexpr Icon myGroupIcon_30x30{"group", 30, 30};
inline constexpr Icon homeIcon_30x30{"home", 30, 30};
// Paints homeIcon_30x30 through drawColoredHome, so a new glyph there shows here as well.
inline constexpr Icon homeIconColored_30x30{drawColoredHome, 30, 30};
inline constexpr Icon faxIcon2_30x30{"local_printshop", 30, 30};
inline constexpr Icon priors_34x30{"history", 34, 30};
inline constexpr Icon emailIcon2_30x30{"mail_outline", 30, 30};
inline constexpr Icon sortIcon_30x30{"sort", 30, 30};

// Main-menu tiles.
inline constexpr Icon menuMyPatients_54x72{"recent_actors", 54, 72};
inline constexpr Icon menuReload_54x72{"refresh", 54, 72};
inline constexpr Icon menuSchedPatients_54x72{"event", 54, 72};
inline constexpr Icon menuSearch_54x72{"search", 54, 72};
inline constexpr Icon menuSharedExams_54x72{"folder_shared", 54, 72};
inline constexpr Icon menuViewer_54x72{"photo_library", 54, 72};
inline constexpr Icon menuSettings_54x72{"settings", 54, 72};
inline constexpr Icon menuConference_54x72{"groups", 54, 72};
inline constexpr Icon menuHelp_54x72{"help_outline", 54, 72};
inline constexpr Icon menuLogout_54x72{"logout", 54, 72};
inline constexpr Icon menuMyList_71x72{"assignment", 71, 72};

// Main-menu tiles on a plate.
inline constexpr Icon menuMyPatients_2_54x72{drawTileOf<"recent_actors">, 54, 72};
// Same glyph and box as menuReload_54x72, but drawTile paints it in the accent colour, at 0.56 of
// the plate, whatever ink is passed.
inline constexpr Icon menuReload_2_54x72{drawTileOf<"refresh">, 54, 72};
inline constexpr Icon menuSchedPatients_2_54x72{drawTileOf<"event">, 54, 72};
inline constexpr Icon menuSearch_2_54x72{drawTileOf<"search">, 54, 72};
inline constexpr Icon menuSharedExams_2_54x72{drawTileOf<"folder_shared">, 54, 72};
inline constexpr Icon menuViewer_2_54x72{drawTileOf<"photo_library">, 54, 72};
inline constexpr Icon menuSettings_2_54x72{drawTileOf<"settings">, 54, 72};
inline constexpr Icon menuConference_2_54x72{drawTileOf<"groups">, 54, 72};
inline constexpr Icon menuHelp_2_54x72{drawTileOf<"help_outline">, 54, 72};
inline constexpr Icon menuLogout_2_54x72{drawTileOf<"logout">, 54, 72};
// The wider box gives a larger plate: 71 units a side, where a box of 54 by 72 gives 54.
inline constexpr Icon menuMyList_2_71x72{drawTileOf<"assignment">, 71, 72};

// The same for phones.
inline constexpr Icon menuMyPatients_2_mini_51x53{drawTileOf<"recent_actors">, 51, 53};
inline constexpr Icon menuReload_2_mini_51x53{drawTileOf<"refresh">, 51, 53};
inline constexpr Icon menuSchedPatients_2_mini_51x53{drawTileOf<"event">, 51, 53};
inline constexpr Icon menuSearch_2_mini_51x53{drawTileOf<"search">, 51, 53};
inline constexpr Icon menuSharedExams_2_mini_51x53{drawTileOf<"folder_shared">, 51, 53};
inline constexpr Icon menuViewer_2_mini_51x53{drawTileOf<"photo_library">, 51, 53};
inline constexpr Icon menuSettings_2_mini_51x53{drawTileOf<"settings">, 51, 53};
inline constexpr Icon menuConference_2_mini_51x53{drawTileOf<"groups">, 51, 53};
inline constexpr Icon menuLogout_2_mini_46x67{drawTileOf<"logout">, 46, 67};
// Here the height sets the plate: 60 by 53 gives 53. In the logout tile's 46 by 67 the width does,
// and gives 46.
inline constexpr Icon menuMyList_2_mini_60x53{drawTileOf<"assignment">, 60, 53};

// Footers, rows and list switches.
inline constexpr Icon poweredByTanix_155x12{drawPoweredByTanix, 155, 12};
inline constexpr Icon collaboration_44x44{"groups", 44, 44};
inline constexpr Icon edit_44x44{"edit", 44, 44};
inline constexpr Icon delete_44x44{"delete", 44, 44};
inline constexpr Icon connect_44x44{"video_call", 44, 44};
inline constexpr Icon person_44x44{"person", 44, 44};
// Shares its glyph with cdsIcon_30x41.
inline constexpr Icon reviewedListIcon_40x30{"fact_check", 40, 30};
inline constexpr Icon completedListIcon_40x30{"task_alt", 40, 30};
inline constexpr Icon scheduledListIcon_40x30{"event", 40, 30};

} // namespace IS
