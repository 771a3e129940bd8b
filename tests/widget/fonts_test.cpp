// Every label and text box is drawn in its own font of the design, and the
// buttons in the window's default: the design's sizes, weights, slants and
// faces reach the controls unchanged.
#include <QFont>
#include <QStringList>

#include "design/control_designs.h"
#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

using FontsTest = Form1Test;

TEST_F(FontsTest, EveryControlHasItsFontOfTheDesign) {
  const QStringList faces = {QString::fromUtf8(fonts::DesignedFamily),
                             QString::fromUtf8(fonts::ReplacementFamily)};
  const auto expectFont = [&](const char* name, TextFont font) {
    const fonts::FontDesign design = fonts::FontOf(font);
    const QFont shown = Find(name)->font();
    EXPECT_EQ(shown.pixelSize(), design.pixelSize) << name;
    EXPECT_EQ(shown.bold(), design.bold) << name;
    EXPECT_EQ(shown.italic(), design.italic) << name;
    EXPECT_TRUE(faces.contains(shown.family())) << name << ": " << shown.family().toStdString();
  };
  for (const design::Label& label : design::Labels()) expectFont(label.name, label.font);
  for (const design::TextBox& box : {design::PuzzleNumberBox, design::MistakeBox, design::TimeBox})
    expectFont(box.name, box.font);
  for (const design::Button& button : design::Buttons)
    expectFont(button.name, TextFont::WindowDefault);
}

}  // namespace
}  // namespace irotsumi::testing
