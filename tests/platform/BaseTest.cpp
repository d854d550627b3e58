/*
 * Tests the helpers that draw nothing: signals, timers, events, conversions and XML. The first
 * groups cancel, replace or destroy objects from inside the very callbacks being run, and record
 * what was called in a string or list whose exact content is then compared. The conversion tests
 * are mostly tables of input and result, chosen at the limits where rounding, wrapping or notation
 * changes.
 */
#include "platform/base/Clock.h"
#include "platform/base/Convert.h"
#include "platform/base/Signal.h"
#include "platform/base/Timer.h"
#include "platform/base/Xml.h"
#include "platform/ui/Events.h"
#include "support/Values.h"
#include "support/Wait.h"

TEST(Signal, SurvivesHandlersThatChangeOrDestroyIt)
{
    auto signal = std::make_unique<Signal<int>>();
    QString calls;
    Subscription second, late;
    const Subscription first = signal->connect([&](int value) {
        calls += QString::number(value);
        second.cancel();
        // A handler connected during a call is not part of that call, so "late" is missing after
        // "1c".
        late = signal->connect([&] { calls += "late"; });
        // Destroying the signal ends the call in progress: the third handler adds its "c" for 1
        // but not for 2.
        if (value == 2)
            signal.reset();
    });
    second = signal->connect([&] { calls += "cancelled"; });
    const Subscription third = signal->connect([&] { calls += "c"; });

    (*signal)(1);
    (*signal)(2);
    EXPECT_EQ(calls, "1c2");
}

TEST(Signal, ConnectionEndsWithItsOwner)
{
    Signal<> signal;
    {
        // The owner dies at the closing brace, before the signal is sent and before the delayed
        // call gets its turn, and must take both with it.
        const QObject owner;
        signal.connect(&owner, [] { FAIL(); });
        callLater(&owner, [] { FAIL(); });
    }
    signal();
    settle();
}

TEST(Timer, FiresInOrderAndMayBeDestroyedInItsCallback)
{
    ManualClock clock;
    const qint64 start = Clock::elapsed();
    QList<qint64> times;
    Timer once;
    auto repeating = std::make_unique<Timer>();
    once.start(10, [] { FAIL(); });
    // Starting a running timer replaces its delay and callback, so the one set for 10 must not
    // fire. The time is stored negated to tell this timer from the repeating one.
    once.start(250, [&] { times << start - Clock::elapsed(); });
    repeating->startRepeating(100, [&] {
        times << Clock::elapsed() - start;
        // The one-shot at 250 is the third entry, so the fourth is the tick at 300. The timer is
        // destroyed while its own callback runs, and no tick at 400 may follow.
        if (times.size() == 4)
            repeating.reset();
    });

    clock.advance(99);
    EXPECT_TRUE(times.isEmpty());
    // One step to 1099 passes several due times. Each callback must see the clock at its own due
    // time, not at 1099, and they must run in order of time across both timers.
    clock.advance(1000);
    EXPECT_EQ(times, (QList<qint64>{100, 200, -250, 300}));
    EXPECT_FALSE(once.isRunning());
}

TEST(Timer, RunsOnTheSystemClockToo)
{
    int frames = 0;
    bool fired = false;
    Timer timer;
    timer.start(1, [&] { fired = true; });
    const Subscription ticking = Clock::everyFrame([&] { ++frames; });
    WAIT_FOR(fired && frames >= 2);
}

TEST(Events, BubbleThroughEventParentsEvenWhenTheSourceIsDestroyed)
{
    constexpr Event<int> PICKED{"picked"};
    QObject screen, stage;
    auto* callout = new QObject(&stage);
    auto* row = new QObject(callout);
    // The event parent takes the place of the QObject parent: events from the callout go to the
    // screen, and the stage, which owns it, hears nothing.
    setEventParent(callout, &screen);
    QString heard;
    addEventListener(&stage, PICKED, &stage, [] { FAIL(); });
    addEventListener(&screen, PICKED, &screen,
                     [&](int data, const QString& info) { heard += info + QString::number(data); });

    // A dispatched event does not climb, so the screen adds nothing for 1.
    dispatchEvent(row, PICKED, 1);
    // Deleting the callout also deletes its child, the row, while the event is at the row. The
    // screen must still be reached.
    addEventListener(row, PICKED, row, [&] { delete callout; });
    bubbleEvent(row, PICKED, 2, "row");
    EXPECT_EQ(heard, "row2");
}

TEST(Convert, NumbersBecomeTheShortestText)
{
    // The exponent form begins between 1e-6 and 1e-7 for small numbers, and 1e21 already has it.
    // The sum 0.1 + 0.2 needs all 17 digits to be read back as the same double.
    const std::pair<double, QString> cases[] = {
        {1e6, "1000000"},   {1234.5678, "1234.5678"}, {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},        {1e21, "1e+21"},          {1e-7, "1e-7"},
        {1e-6, "0.000001"}, {NOT_A_NUMBER, "NaN"},    {-HUGE_VAL, "-Infinity"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberToText(number), text);
}

TEST(Convert, TextsBecomeNumbers)
{
    const std::pair<QString, double> cases[] = {{" 12.5\r", 12.5},      {"", 0},
                                                {"0xFFff00", 16776960}, {"-.5", -0.5},
                                                {"+1e3", 1000},         {"1e999", HUGE_VAL}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(textToNumber(text), number) << text;
    // One bad character spoils the whole text: "12px" is not cut to 12.
    for (const QString junk : {"12px", "1,5", "-", ".", "0x", "0xg", "inf", "1 2", "--1"})
        EXPECT_TRUE(std::isnan(textToNumber(junk))) << junk;
}

TEST(Convert, CutsRoundsAndCarries)
{
    EXPECT_EQ(toInt32(NOT_A_NUMBER), 0);
    // Values wrap modulo 2^32 and are not clamped. 1e300 is a multiple of 2^32 and gives 0;
    // 4294967295 is 2^32 - 1 and gives -1.
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt32(-2.9), -2);
    EXPECT_EQ(toInt32(4294967295.0), -1);
    EXPECT_EQ(roundHalfUp(-64.5), -64);
    // This is the largest double below 0.5. Adding 0.5 and taking the floor would give 1, because
    // the sum itself rounds up to 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    EXPECT_EQ(carriedDate(2024, 2, 30), QDate(2024, 3, 1));
    // Month 0 is December of the year before, and day 0 is the day before its first, hence 30
    // November 2023.
    EXPECT_EQ(carriedDate(2024, 0, 0), QDate(2023, 11, 30));
    EXPECT_EQ(md5Hex("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(Xml, TellsAbsentFromEmptyAndWritesWhatItReads)
{
    Xml root = xml("<a x=''><b> é &amp; </b><c><b><![CDATA[<p>]]></b></c></a>");
    EXPECT_EQ(root.optionalAttribute("x"), "");
    EXPECT_EQ(root.optionalAttribute("y"), std::nullopt);
    EXPECT_EQ(root.child("b").text(), "é &");
    EXPECT_EQ(root.descendants("b").at(1).text(), "<p>");
    // A missing child comes back as an empty element, so lookups can be chained without a check.
    EXPECT_EQ(root.child("none").child("none").text(), "");

    // The element returned by child still belongs to the tree, so detaching it changes root, and
    // only the first b is written out again.
    root.child("c").detach();
    root.setAttribute("x", "\"<");
    const Xml again = xml(root.toString());
    EXPECT_EQ(again.attribute("x"), "\"<");
    EXPECT_EQ(again.children().size(), 1U);
}

TEST(Xml, RefusesBadInputButNotPlainText)
{
    for (const QString plain : {"", "Service unavailable"}) {
        const Xml root = Xml::parse(plain).value();
        EXPECT_TRUE(root.children().empty());
        EXPECT_EQ(root.name(), "");
        EXPECT_EQ(root.text(), plain);
    }
    EXPECT_FALSE(Xml::parse("<a><b></b>"));
    // The tags are balanced, so it is the nesting alone that gets this text refused.
    EXPECT_FALSE(Xml::parse(QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000)));
    // The entity is not resolved: its reference stays in the text as written, and the file is not
    // read.
    EXPECT_EQ(
        Xml::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>")->text(),
        "&e;");
}
