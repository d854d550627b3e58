// The invented people and exams of the stand-in. docs/standin.md describes them for test writers.
#include "World.h"

namespace standin {
namespace {

// Account ids that populate passes as referrer, owner and key of a share. They have to match the
// ids in the table below.
const QString GREY = "11", OKAFOR = "12", LINDQVIST = "13";

std::deque<Account> physicians()
{
    // The order matters: the lines after the table reach the instructor as entry 0 and the
    // restricted account as entry 2, so a new account belongs at the end.
    std::deque<Account> accounts{
        {GREY, "demo", "demo", "Helen", "Grey", "501,502"},
        {OKAFOR, "okafor", "demo", "Daniel", "Okafor", "601"},
        {LINDQVIST, "basic", "demo", "Sara", "Lindqvist", ""},
        {"14", "marchetti", "demo", "Paolo", "Marchetti", "701", "Riverside Clinic"},
        {"15", "nakamura", "demo", "Yui", "Nakamura", "801", "Riverside Clinic"},
    };
    accounts[0].instructor = true;
    Account& basic = accounts[2];
    basic.searchAllServers = basic.selectServers = basic.anyReferringPhysician = false;
    basic.fax = basic.keyImages = false;
    return accounts;
}

// Adds a series of copied images, each pointing back to the series it was copied from. The study
// must already have two series, the first with at least 9 images and the second with at least 10,
// because the pairs below pick index 8 and index 9.
void addKeyImages(World& world, Study& study)
{
    Series& keys = world.addSeries(study, "Key images", {}, 0, 0);
    keys.keyImages = true;
    for (auto [series, index] : {std::pair{0, 8}, {1, 9}}) {
        keys.images.push_back(study.series[series].images[index]);
        keys.images.back().referencedSeriesId = study.series[series].id;
    }
}

// Enough old exams under one family name to fill three pages of search results.
void addArchiveFamily(World& world)
{
    const QStringList firstNames{"Alan", "Beth", "Carl", "Dora", "Evan",
                                 "Faye", "Glen", "Hope", "Ivan"};
    const QStringList exams{"CR Chest 2 views", "CT Chest", "US Abdomen", "MR Abdomen",
                            "CT Abdomen"};
    // 9 and 5 have no common factor, so 45 rounds pair each patient with each exam exactly once.
    // Round 10, for example, gives member 1 (10 % 9) and exam 0 (10 % 5), a chest radiograph for
    // Beth.
    for (int i = 0; i < 45; ++i) {
        const int member = i % 9;
        // Depends on the member alone, so the same person comes back with the same id, birth date
        // and sex every nine rounds. The last member, 8, gets 1988-09-27, so month and day stay
        // valid.
        const Patient patient{QString::number(300100 + member), "Miller, " + firstNames[member],
                              QDate(1948 + member * 5, 1 + member, 3 + member * 3),
                              member % 2 ? "F" : "M"};
        // One exam every 13 days, from 40 days back for round 0 to 612 days back for round 44.
        world.addStudy(patient, exams[i % 5], world.now.addDays(-40 - i * 13), "14");
    }
}

} // namespace

void World::populate()
{
    accounts = physicians();
    const Patient alvarez{"100231", "Alvarez, Maria", {1958, 3, 14}, "F"};
    const Patient brennan{"100587", "Brennan, Thomas", {1971, 11, 2}, "M"};
    const Patient chen{"100902", "Chen, Wei", {1984, 7, 23}, "M"};
    const Patient dubois{"101144", "Dubois, Élise", {1990, 1, 30}, "F"};
    const Patient eriksen{"101378", "Eriksen, Nora", {1949, 9, 8}, "F"};
    const Patient farouk{"101620", "Farouk, Samir", {1966, 5, 19}, "M"};
    const Patient gallo{"101855", "Gallo, Lucia", {1977, 12, 5}, "F"};
    const Patient hughes{"102019", "Hughes, Owen", {1953, 4, 27}, "M"};
    const Patient ito{"102266", "Ito, Hana", {1995, 8, 11}, "F"};
    const Patient jovanovic{"102431", "Jovanovic, Petar", {1962, 2, 16}, "M"};
    const Patient kowalski{"102708", "Kowalski, Anna", {1981, 10, 21}, "F"};
    const Patient lambert{"200118", "Lambert, Victor", {1956, 6, 9}, "M"};
    const Patient novak{"200342", "Novak, Irena", {1973, 3, 3}, "F"};
    const Patient osei{"200577", "Osei, Kwame", {1988, 9, 17}, "M"};
    const Patient petrov{"400123", "Petrov, Mila", {1969, 7, 1}, "F"};
    const Patient sample{"900001", "Sample, Alex", {1970, 1, 1}, "M"};

    // Places an exam by its distance from the world's now in hours: negative is past, positive is
    // still to come.
    const auto exam = [this](const Patient& patient, const char* description, int hours,
                             const QString& referrer) -> Study& {
        QDateTime when = now.addSecs(hours * 3600LL);
        // Rounds down to a quarter of an hour and drops the seconds, so 10:37:20 becomes 10:30:00.
        when.setTime({when.time().hour(), when.time().minute() / 15 * 15});
        return addStudy(patient, description, when, referrer);
    };
    // As exam, but the referrer also becomes the owner and the exam counts as reviewed.
    const auto owned = [&](const Patient& patient, const char* description, int hours,
                           const QString& owner) -> Study& {
        Study& study = exam(patient, description, hours, owner);
        study.ownerIds = QStringList{owner};
        study.reviewed = true;
        return study;
    };
    constexpr int DAY = 24;

    // Ids count up from node 1001 and accession A24001: add new exams at the end.
    addKeyImages(*this, owned(alvarez, "CT Chest with contrast", -3, GREY));
    owned(brennan, "MR Thoracic spine", -DAY - 2, GREY);
    owned(chen, "CR Chest 2 views", -2 * DAY, GREY);
    owned(dubois, "US Abdomen", -4 * DAY, GREY);
    owned(eriksen, "CT Abdomen with contrast", -5 * DAY, OKAFOR).sharedWith[GREY] =
        QStringList{"images", "report"};
    // This share names the report but not "images", the right that processImage asks for.
    owned(farouk, "MR Abdomen", -9 * DAY, OKAFOR).sharedWith[GREY] = QStringList{"report"};
    owned(lambert, "CT Chest", -DAY, OKAFOR);
    owned(novak, "CR Chest 2 views", -3 * DAY, OKAFOR);
    owned(petrov, "CT Abdomen", -2 * DAY, LINDQVIST);
    exam(sample, "CT Chest teaching case", -60 * DAY, "14").demo = true;
    exam(sample, "MR Spine teaching case", -75 * DAY, "14").demo = true;

    exam(gallo, "CT Chest", -2, GREY);
    exam(hughes, "CR Chest 2 views", -5, GREY);
    exam(ito, "US Abdomen", -3 * DAY, GREY);
    exam(jovanovic, "MR Abdomen", -12 * DAY, GREY);
    exam(osei, "CT Abdomen", -6, OKAFOR);

    // Earlier exams of patients from above. The plain chest CT draws the report with the 7 mm
    // nodule, which is the prior size that the report on the recent contrast CT quotes.
    exam(alvarez, "CT Chest", -190 * DAY, GREY);
    exam(alvarez, "CR Chest 2 views", -420 * DAY, GREY);
    exam(brennan, "MR Thoracic spine", -380 * DAY, GREY);

    // Positive offsets: these four lie in the future.
    exam(kowalski, "MR Abdomen", 3, GREY);
    exam(hughes, "CT Chest with contrast", 2 * DAY + 1, GREY);
    exam(chen, "US Abdomen", 16 * DAY, GREY);
    exam(novak, "CT Chest", 4 * DAY, OKAFOR);

    // The 45 archive exams take the ids after all those above, so an exam inserted before this
    // call would shift every one of them.
    addArchiveFamily(*this);
}

} // namespace standin
