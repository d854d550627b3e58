/*
 * Tests observed fields and the collections that filter, sort and follow items made of them. A
 * change to a field reaches its own listeners and those of the object holding it, and through that
 * the collections containing the object. Expected contents are compared as the joined names of the
 * items shown.
 */
#include "platform/base/Collection.h"
#include "support/Wait.h"

#include <QStringList>

namespace {

struct Person : Observable {
    // Passing this ties the field to its person, which is how person.onChange hears of it.
    Observed<QString> name{this};
    Observed<bool> chosen{this};
};
using PersonPtr = std::shared_ptr<Person>;

CollectionPtr<PersonPtr> people(const QStringList& names)
{
    auto all = makeCollection<PersonPtr>();
    for (const QString& name : names) {
        all->append(std::make_shared<Person>());
        all->source().back()->name = name;
    }
    return all;
}

QString names(const CollectionPtr<PersonPtr>& list)
{
    QString joined;
    for (const PersonPtr& person : *list)
        joined += person->name;
    return joined;
}

TEST(Observed, TellsOnlyOfChangesAndOnlyThoseWhoAsked)
{
    Person person;
    int any = 0;
    int ofName = 0;
    const auto first = person.onChange([&] { ++any; });
    const auto second = person.name.onChange([&] { ++ofName; });

    person.name = "Ann";
    person.name = "Ann";
    person.chosen = true;
    // The copy is detached: assigning to it changes neither the person nor the counts. Together
    // with the repeated "Ann", which is no change, that leaves two changes for the person and one
    // for the name.
    auto snapshot = person.name;
    snapshot = "Bea";

    EXPECT_EQ(any, 2);
    EXPECT_EQ(ofName, 1);
    EXPECT_EQ(person.name, "Ann");
}

TEST(Collection, EditsAddressTheItemsShown)
{
    const auto list = people({"b", "C", "a", "d"});
    list->setFilter([](const PersonPtr& person) { return person->name != "d"; });
    // The flag makes the order descending, and names compare by character code, so capital C comes
    // after a.
    list->setSort(SortKey<PersonPtr>{&Person::name, true});
    EXPECT_EQ(names(list), "baC");

    // Index 1 refers to the items shown, "baC", so "a" goes, although "C" is at index 1 of the
    // source. Without filter and sort the source order returns.
    list->removeAt(1);
    list->setFilter({});
    list->setSort({});
    EXPECT_EQ(names(list), "bCd");
}

TEST(Collection, ViewsFollowTheirSourceAndItsItems)
{
    const auto all = people({"a", "b", "c"});
    const auto chosen = Collection<PersonPtr>::viewOf(all);
    chosen->setFilter([](const PersonPtr& person) { return person->chosen; });
    int changes = 0;
    const auto counting = chosen->changed.connect([&] { ++changes; });

    all->at(2)->chosen = true;
    all->at(0)->chosen = true;
    all->at(1)->name = "B";
    EXPECT_EQ(names(chosen), "ac");
    // Only the two choices count. Renaming "b" alters an item that the filter hides, so the view
    // reports nothing.
    EXPECT_EQ(changes, 2);

    all->removeAt(0);
    EXPECT_EQ(names(chosen), "c");
    EXPECT_EQ(names(all), "Bc");
}

TEST(Collection, TellsAFollowerWhetherItHasOnlyGrownAtTheEnd)
{
    // Each edit here must make onlyAppendedSince false, even where the items stay the same, as
    // with refresh or setting the same source. A sorted list gives no such promise for an append
    // either, since the new item may land anywhere.
    const std::pair<const char*, std::function<void(Collection<PersonPtr>&)>> edits[] = {
        {"refresh", [](auto& list) { list.refresh(); }},
        {"insert", [](auto& list) { list.insert(0, list.at(1)); }},
        {"remove", [](auto& list) { list.removeAt(1); }},
        {"set", [](auto& list) { list.setSource(list.source()); }},
        {"sorted append",
         [](auto& list) {
             list.setSort(SortKey<PersonPtr>{&Person::name, true});
             const std::uint64_t sorted = list.revision();
             list.append(std::make_shared<Person>());
             EXPECT_FALSE(list.onlyAppendedSince(sorted));
         }},
    };
    for (const auto& [name, edit] : edits) {
        const auto list = people({"a", "b"});
        const std::uint64_t start = list->revision();
        int changes = 0;
        const auto counting = list->changed.connect([&] { ++changes; });
        list->append(list->at(0));
        list->append(list->at(1));
        EXPECT_TRUE(list->onlyAppendedSince(start)) << name;
        // An append raises the revision by exactly one, so a follower can compare numbers to see
        // how far it is behind.
        EXPECT_EQ(list->revision(), start + 2) << name;
        EXPECT_EQ(names(list), "abab") << name;

        const std::uint64_t grown = list->revision();
        edit(*list);
        EXPECT_GT(list->revision(), grown) << name;
        EXPECT_FALSE(list->onlyAppendedSince(grown)) << name;
        // Nothing has happened since the current revision, so the answer is true again whatever
        // the edit was.
        EXPECT_TRUE(list->onlyAppendedSince(list->revision())) << name;
        // Two appends and at least one report for the edit; the sorted case makes more than one
        // edit.
        EXPECT_GE(changes, 3) << name;
    }
}

} // namespace
