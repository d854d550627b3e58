/*
 * Drives the widgets with simulated mouse and keyboard input and checks what they report, how they
 * measure their text and what they draw. Callbacks collect into lists that are compared in order,
 * so a report too many fails as surely as a missing one. The HTML tests look at heights and at the
 * pixels of a grabbed picture.
 */
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"
#include "support/Wait.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// QTest takes a null point to mean the centre of the widget, so the default taps the middle and
// (0, 0) cannot be tapped.
void tapOn(QWidget* widget, QPoint point = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

int pixelsLike(QWidget& widget, const std::function<bool(QRgb)>& test)
{
    const QImage picture = widget.grab().toImage();
    // Walks the picture as one run of pixels, which holds only for a format of 32 bits a pixel,
    // where rows have no padding.
    const auto* first = reinterpret_cast<const QRgb*>(picture.constBits());
    return int(std::count_if(first, first + picture.width() * picture.height(), test));
}

} // namespace

TEST(Controls, AButtonClicksOnlyWhenReleasedInsideAndMayDieOfIt)
{
    // The QPointer turns null when the button is deleted, which is how the test sees whether a
    // click happened.
    QPointer<Button> button = new Button("Go");
    button->resize(button->sizeHint());
    EXPECT_GE(button->height(), Theme::TOUCH_TARGET);
    button->onClick([&] { delete button; });

    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->isDown());
    // The point lies left of the button, so this release is no click.
    QTest::mouseRelease(button, Qt::LeftButton, {}, {-5, 5});
    ASSERT_TRUE(button);

    QTest::mousePress(button, Qt::LeftButton);
    // Disabling the button drops the press, and enabling it does not bring the press back, so the
    // next release does nothing.
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_TRUE(button);

    tapOn(button);
    EXPECT_FALSE(button);
}

TEST(Controls, OnlyTheUsersChangesAreReported)
{
    QStringList reported;
    const auto report = [&](const QString& text) { reported << text; };
    CheckBox box("Box");
    box.onChange([&](bool on) { report(on ? "on" : "off"); });
    TextInput input;
    input.onChange(report)->onEnter([&] { report("enter"); });
    TextArea area;
    area.onChange(report);
    Slider slider("Hours", 1, 24);
    slider.resize(300, 44);
    slider.onChange([&](double value) { report(QString::number(value)); });

    box.setSelected(true);
    input.setText("a");
    area.setText("x");
    // Out of range, so the value is held at the maximum of 24, and like the other setters this
    // reports nothing.
    slider.setValue(99);
    EXPECT_EQ(slider.value(), 24);
    EXPECT_THAT(reported, testing::IsEmpty());

    tapOn(&box);
    QTest::keyClicks(&input, "b");
    QTest::keyClick(&input, Qt::Key_Return);
    QTest::keyClicks(&area, "y");
    tapOn(&slider, slider.positionOf(7.3));
    // 7.3 and 6.8 both settle on 7. The second tap changes nothing and is not reported, so "7"
    // appears once.
    tapOn(&slider, slider.positionOf(6.8));
    // The box was set on by code, so the tap turns it off. Typing goes after the text in the input
    // but before it in the area, where the cursor is still at the start: "ab" and "yx".
    EXPECT_THAT(reported, ElementsAre("off", "ab", "enter", "yx", "7"));
}

TEST(Controls, ARadioGroupHoldsItsValueWithOrWithoutButtons)
{
    RadioGroup group;
    QStringList reported;
    group.onChange([&](const QString& value) { reported << value; });
    // Set before a button with this value exists; the button added for it later is then selected
    // at once.
    group.setSelectedValue("own");
    {
        const std::unique_ptr<RadioButton> all(group.add("All", "all"));
        const std::unique_ptr<RadioButton> own(group.add("Mine", "own"));
        EXPECT_EQ(group.selectedButton(), own.get());
        // Tapping the selected button changes nothing, so only "all" is reported.
        tapOn(own.get());
        tapOn(all.get());
        EXPECT_FALSE(own->isSelected());
    }
    EXPECT_EQ(group.selectedValue(), "all");
    // The buttons died with the block. The group keeps the value but must not keep a pointer to a
    // button.
    EXPECT_EQ(group.selectedButton(), nullptr);
    EXPECT_THAT(reported, ElementsAre("all"));
}

TEST(Controls, ATextKnowsWhenItsBoxIsTooSmall)
{
    const QString text = "Castellanos, Ines Maria Guadalupe Wolfeschlegelsteinhausen";
    Label label(text);
    label.resize(label.sizeHint());
    EXPECT_FALSE(label.isTextClipped());
    label.resize(120, label.height());
    EXPECT_TRUE(label.isTextClipped());
    // Shortened text counts as fitting, since the ellipsis shows that some is left out.
    EXPECT_FALSE(label.setOverflow(Overflow::Elide)->isTextClipped());
    // The label is still one line high, so the wrapped lines do not fit until it gets the height
    // for its width.
    EXPECT_TRUE(label.setOverflow(Overflow::Wrap)->isTextClipped());
    label.resize(120, label.heightForWidth(120));
    EXPECT_FALSE(label.isTextClipped());

    CheckBox box(text);
    box.resize(box.sizeHint());
    EXPECT_FALSE(box.isTextClipped());
    box.resize(160, box.height());
    EXPECT_TRUE(box.isTextClipped());
    box.setOverflow(Overflow::Wrap);
    box.resize(160, box.heightForWidth(160));
    EXPECT_FALSE(box.isTextClipped());
}

TEST(Controls, HtmlSpacesItsParagraphsForTheDensity)
{
    const auto heightAt = [](int density) {
        Theme::install(density);
        const HtmlDisplay display("<p>One</p><p>Two</p><p>Three</p><ul><li>Four</li></ul>");
        // Dividing by the scale makes the heights comparable: spacing that ignored the density
        // would make the dense one come out smaller than the plain one.
        return double(display.heightForWidth(dp(300))) / Theme::scale();
    };
    const double plain = heightAt(160);
    const double dense = heightAt(480);
    // The installed theme outlives this test, so the density of 480 must be replaced before others
    // run.
    Theme::install();
    EXPECT_NEAR(dense, plain, plain * 0.05);
}

TEST(Controls, HtmlLoadsNoFileAndStaysReadable)
{
    const QTemporaryDir folder;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture really exists, so a missing red pixel means it was not loaded and not that the
    // path was wrong.
    const QString path = folder.filePath("red.png");
    ASSERT_TRUE(red.save(path));

    HtmlDisplay display(
        QString("<body bgcolor=white background='%1'><img src='%1' width=40 height=40>"
                "<img src='file://%1'><table bgcolor=white><tr><td bgcolor=white>"
                "<p style='color:black;background:white'>No <b>fracture</b>.</p>")
            .arg(path));
    display.resize(300, display.heightForWidth(300));
    EXPECT_TRUE(display.text().contains("No fracture."));
    EXPECT_EQ(pixelsLike(display, [](QRgb pixel) { return qRed(pixel) > qBlue(pixel) + 50; }), 0);
    // No nearly white pixel may appear, so the white backgrounds are ignored. The next check wants
    // more than 50 light pixels, which black text, as the style asks for, would not give.
    EXPECT_EQ(pixelsLike(display, [](QRgb pixel) { return qGray(pixel) > 250; }), 0);
    EXPECT_GT(pixelsLike(display, [](QRgb pixel) { return qGray(pixel) > 200; }), 50);

    // This text is shown as it stands, with its tags, line break and spaces kept.
    display.setText("a < b\n  <b>c</b>");
    EXPECT_EQ(display.text(), "a < b\n  <b>c</b>");
}
