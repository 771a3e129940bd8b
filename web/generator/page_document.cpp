#include "page_document.h"

#include <algorithm>
#include <string_view>

#include "design/board_geometry.h"
#include "design/contrast.h"
#include "design/control_designs.h"
#include "design/palette_geometry.h"
#include "design/program_title.h"
#include "design/spoken_texts.h"
#include "design/text_fonts.h"
#include "forced_colours.h"
#include "model/board.h"
#include "model/form_model.h"
#include "model/palette.h"
#include "rules/messages.h"
#include "touch_layout_css.h"
#include "web/page/css_colour.h"
#include "web/page/page_elements.h"

namespace irotsumi::page {
namespace {

// Works byte by byte, which leaves Japanese text whole: no byte of a multi-byte UTF-8 character
// equals one of these four. The single quote passes through unchanged, so an attribute filled from
// here must be enclosed in double quotes.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

// An absolutely placed box.
std::string Place(const design::Rect& rect) {
  return "left:" + Px(rect.left) + ";top:" + Px(rect.top) + ";width:" + Px(rect.width) +
         ";height:" + Px(rect.height) + ";";
}

// An id selector outranks the class and element rules of the stylesheet wherever they stand, so
// what is set here wins over .label or button.
std::string Rule(const std::string& id, const std::string& declarations) {
  return "#" + id + "{" + declarations + "}\n";
}

// The browsers' button text in their light and dark schemes. A coloured
// button keeps it where it reads on the button's face, as the window keeps
// the desktop's; elsewhere its caption is black or white.
constexpr ColourValue LightSchemeButtonText = Black;
constexpr ColourValue DarkSchemeButtonText = White;

// Empty when the scheme's own text colour already reads on the face, so the button keeps the
// browser's colour. PageCss tests for that empty result to decide whether a button needs a
// dark-scheme rule.
std::string CaptionColour(ColourValue scheme_text, ColourValue face) {
  const ColourValue readable = ReadableText(scheme_text, face);
  return readable == scheme_text ? "" : "color:" + CssColour(readable) + ";";
}

// The class is the enum's number. PageCss writes one rule for each number below TextFontCount, so
// a font value outside that range would get a class without a rule.
std::string FontClass(TextFont font) {
  return "font" + std::to_string(static_cast<int>(font));
}

// The exported function each button calls (web/page/exports.cpp).
struct ButtonCall {
  const char* button;
  const char* call;
};
constexpr ButtonCall ButtonCalls[] = {
    {controls::SetUpButton, "irotsumi_click_set_up"},
    {controls::ShowAnswersButton, "irotsumi_click_show_answers"},
    {controls::StepUpButton, "irotsumi_click_step_up"},
    {controls::StepDownButton, "irotsumi_click_step_down"},
};

constexpr const char* CallOf(const design::Button& button) {
  for (const ButtonCall& each : ButtonCalls)
    if (std::string_view(each.button) == button.name) return each.call;
  return nullptr;
}
// A button of the design without its call fails to build here.
static_assert(std::ranges::all_of(design::Buttons,
                                  [](const design::Button& button) { return CallOf(button); }));

// A caption with a blank of ideographic spaces, in which a text box
// stands, as runs: where the face draws it wider than its box, only the
// blanks narrow (the text box covers them anyway), so that the last
// character stays in sight.
std::string BlankRuns(std::string_view caption) {
  // The ideographic space takes three bytes in UTF-8, so a blank run advances by three and a text
  // run by one. Stepping through the middle of a character cannot match Space by accident, because
  // its lead byte does not occur as a continuation byte. "A", two ideographic spaces and "B" give
  // runs of 1, 6 and 1 bytes: three spans, the middle one of class blank.
  constexpr std::string_view Space = "\u3000";
  std::string runs;
  while (!caption.empty()) {
    const bool blank = caption.starts_with(Space);
    std::size_t length = 0;
    while (length < caption.size() && caption.substr(length).starts_with(Space) == blank) {
      length += blank ? Space.size() : 1;
    }
    runs += std::string("<span") + (blank ? " class=\"blank\"" : "") + ">" +
            Escaped(caption.substr(0, length)) + "</span>";
    // The run just measured is at least one byte long, since its first position matches its own
    // kind, so the loop ends.
    caption.remove_prefix(length);
  }
  return runs;
}

// What a search shows of the page: the window's own introduction.
std::string Description() {
  for (const design::Label& label : design::Labels())
    if (label.name == std::string_view(controls::IntroLabel)) return label.caption;
  return design::WindowCaption;
}

// The game's title is the page's heading; every other label a box.
std::string LabelTag(const design::Label& label) {
  return label.name == std::string_view(controls::TitleLabel) ? "h1" : "div";
}

// The board and the palette are one tab stop each: the arrow keys move
// the focus within them (page_keys.js), which starts on their first box.
std::string TabStop(bool first) {
  return first ? " tabindex=\"0\"" : " tabindex=\"-1\"";
}

// The face is asked for with the page, before the style sheet that uses
// it has arrived, so that the first layout can have it.
std::string FacePreload(const std::string& font_file) {
  return "<link rel=\"preload\" href=\"" + Escaped(font_file) +
         "\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
}

}  // namespace

std::string PageHtml(const std::string& font_file) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1,"
      "interactive-widget=resizes-visual\">\n"
      "<meta name=\"description\" content=\"" +
      Escaped(Description()) +
      "\">\n"
      "<title>" +
      Escaped(design::WindowCaption) + "</title>\n" + FacePreload(font_file) +
      "<link rel=\"stylesheet\" href=\"irotsumi.css\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n"
      "<link rel=\"apple-touch-icon\" href=\"icon-180.png\">\n"
      "<script src=\"irotsumi.js\" defer></script>\n"
      "</head>\n<body>\n<main>\n<div id=\"window\">\n";

  // Bottom first: the labels lie beneath everything else.
  for (const design::Label& label : design::Labels()) {
    const bool status = label.shows == design::Shows::StatusText;
    const bool blank = label.kind == design::Caption::WithBlank;
    html += "<" + LabelTag(label) + " class=\"label " + FontClass(label.font) +
            (blank ? " with-blank" : "") + "\" id=\"" +
            (status ? std::string(StatusId) : std::string(label.name)) + "\">" +
            (status  ? ""
             : blank ? BlankRuns(label.caption)
                     : Escaped(label.caption)) +
            "</" + LabelTag(label) + ">\n";
  }
  // The picture as drawn for the screen's density; the box stays its size.
  html += "<img id=\"" + std::string(controls::Picture) +
          "\" src=\"picture.png\" srcset=\"picture.png 1x, picture-2x.png 2x, picture-3x.png 3x\" "
          "alt=\"" +
          Escaped(spoken::PictureName()) + "\">\n";

  // The board: cells, their answer swatches above them, the bars on top.
  html += "<div id=\"" + std::string(controls::Board) + "\" role=\"group\" aria-label=\"" +
          Escaped(spoken::BoardName()) + "\">\n";
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    html += "<button type=\"button\" class=\"cell\" id=\"" + CellId(cell) + "\" data-cell=\"" +
            std::to_string(cell) + "\"" + TabStop(cell == 0) +
            "></button><div class=\"swatch\" id=\"" + SwatchId(cell) + "\"></div>\n";
  for (int bar = 0; bar < board_geometry::BarCount; ++bar)
    html += "<div class=\"bar\" id=\"" + BarId(bar) + "\"></div>";
  html += "\n</div>\n";

  html += "<div id=\"" + std::string(controls::Palette) + "\" role=\"group\" aria-label=\"" +
          Escaped(spoken::PaletteName()) + "\">\n";
  for (const PaletteSlot slot : PaletteSlots)
    html += "<button type=\"button\" class=\"box\" id=\"" + PaletteBoxId(slot) + "\" data-slot=\"" +
            std::to_string(slot) + "\"" + TabStop(slot == PaletteSlots[0]) + "></button>\n";
  html += "</div>\n";

  for (const design::TextBox& box : design::TextBoxes)
    html += "<input type=\"text\" class=\"" + FontClass(box.font) + "\" id=\"" +
            TextBoxId(box.shows) + "\" data-box=\"" + std::to_string(static_cast<int>(box.shows)) +
            "\" aria-label=\"" + Escaped(box.spokenName()) +
            // A number's on-screen keyboard; the box takes any text still.
            (box.shows == TextBox::PuzzleNumber ? "\" inputmode=\"decimal" : "") +
            "\" autocomplete=\"off\" spellcheck=\"false\">\n";
  for (const design::Button& button : design::Buttons)
    html += "<button type=\"button\" id=\"" + std::string(button.name) + "\" data-call=\"" +
            CallOf(button) + "\">" + Escaped(button.caption) + "</button>\n";

  html += "</div>\n<div id=\"" + std::string(LiveRegionId) +
          "\" aria-live=\"polite\"></div>\n</main>\n</body>\n</html>\n";
  return html;
}

std::string PageCss(const std::string& font_file) {
  std::string css =
      // The window spaces a wrapped label's lines by the face's ascent and
      // its Windows descent (1802 and 401 of 2048 units); a browser would
      // take the shallower descent of the face's other table (246) and set
      // the lines closer.
      "@font-face{font-family:\"IPAPGothic\";src:url(\"" + font_file +
      "\") format(\"woff2\");font-display:block;"
      "ascent-override:87.988%;descent-override:19.580%;line-gap-override:0%;}\n"
      // The standard colours are the browser's, as the window's are the
      // desktop's, dark ones too.
      ":root{color-scheme:light dark;}\n"
      "body{margin:0;background:Canvas;color:CanvasText;overflow:hidden;}\n"
      "#window{position:fixed;left:0;top:0;overflow:hidden;" +
      std::string("width:") + Px(design::WindowSize.width) +
      ";height:" + Px(design::WindowSize.height) +
      ";font-family:\"IPAPGothic\",sans-serif;}\n"
      "#window>*,.cell,.swatch,.bar,.box{position:absolute;box-sizing:border-box;margin:0;}\n"
      ".label{overflow:hidden;white-space:pre-wrap;line-break:anywhere;}\n"
      ".with-blank{display:flex;white-space:pre;}\n"
      ".with-blank>span{position:static;flex:none;}\n"
      ".with-blank>.blank{flex:0 1 auto;min-width:0;overflow:hidden;}\n"
      "input,button{font-family:inherit;}\n"
      "input{padding:0;text-align:center;}\n"
      "button{padding:0;}\n"
      ".swatch[hidden]{display:none;}\n"
      // The cells and palette boxes are buttons that look like the
      // window's painted boxes: nothing of a button's own face.
      ".cell,.box{appearance:none;border:0;padding:0;border-radius:0;}\n"
      // The focus: a black ring inside a white one, seen on every colour,
      // above the bars; a cell's swatch stays above the cell. Under forced
      // colours the theme's highlight takes its place (forced_colours.cpp).
      ".cell:focus-visible,.box:focus-visible{outline:2px solid #000;outline-offset:0;"
      "box-shadow:0 0 0 4px #fff;z-index:1;forced-color-adjust:none;}\n"
      ".cell:focus-visible+.swatch{z-index:2;}\n"
      // The board and the palette each paint as one: a tick that rewrites
      // the time box repaints the window without walking the board's many
      // boxes one by one. Nothing else lies within a focus ring of them, so
      // the ring still shows above all it touches.
      "#" +
      std::string(controls::Board) + ",#" + std::string(controls::Palette) +
      "{isolation:isolate;}\n"
      ".cell:focus:not(:focus-visible),.box:focus:not(:focus-visible){outline:none;}\n"
      // Read by screen readers, shown nowhere.
      "#" +
      std::string(LiveRegionId) +
      "{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);"
      // In the page's face, as its words mostly are: in the browser's own,
      // each first announcement looks up system fonts for its characters.
      "font-family:\"IPAPGothic\",sans-serif;}\n";

  for (std::size_t font = 0; font < TextFontCount; ++font) {
    const fonts::FontDesign design = fonts::FontOf(static_cast<TextFont>(font));
    css += "." + FontClass(static_cast<TextFont>(font)) + "{font-size:" + Px(design.pixelSize) +
           ";font-weight:" + (design.bold ? "bold" : "normal") +
           ";font-style:" + (design.italic ? "italic" : "normal") + ";}\n";
  }
  css += "button{font-size:" + Px(fonts::FontOf(TextFont::WindowDefault).pixelSize) + ";}\n";

  for (const design::Label& label : design::Labels()) {
    std::string style = Place(label.geometry);
    style += std::string("text-align:") +
             (label.alignment == design::Alignment::Centre ? "center" : "left") + ";";
    if (label.text) style += "color:" + CssColour(*label.text) + ";";
    if (label.background) style += "background:" + CssColour(*label.background) + ";";
    css += Rule(label.shows == design::Shows::StatusText ? StatusId : label.name, style);
  }
  css += Rule(controls::Picture, Place(design::PictureRect));

  css += Rule(controls::Board, Place(board_geometry::Area));
  // The board and the palette in their start colours, so that the first
  // frame shows them before the game's module has loaded; the module then
  // writes the same colours and every change after.
  const FormModel start;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    css += Rule(CellId(cell), Place(board_geometry::CellRect(cell)) +
                                  "background:" + CssColour(start.CellColour[cell]) + ";");
    css += Rule(SwatchId(cell), Place(board_geometry::SwatchRect(cell)) +
                                    "background:" + CssColour(start.AnswerColour[cell]) + ";");
  }
  int bar_number = 0;
  for (const board_geometry::Bar& bar : board_geometry::BarsBottomFirst())
    css += Rule(BarId(bar_number++), Place(bar.rect) + "background:" + CssColour(bar.colour) + ";");

  css += Rule(controls::Palette, Place(palette_geometry::Area));
  for (const PaletteSlot slot : PaletteSlots)
    css += Rule(PaletteBoxId(slot), Place(palette_geometry::BoxRect(slot)) +
                                        "background:" + CssColour(start.PaletteColour[slot]) + ";");

  for (const design::TextBox& box : design::TextBoxes)
    css += Rule(TextBoxId(box.shows), Place(box.geometry));
  std::string dark_scheme;
  for (const design::Button& button : design::Buttons) {
    std::string style = Place(button.geometry);
    if (button.background) {
      style += "background:" + CssColour(*button.background) + ";";
      style += CaptionColour(LightSchemeButtonText, *button.background);
      const std::string dark = CaptionColour(DarkSchemeButtonText, *button.background);
      if (!dark.empty()) dark_scheme += Rule(button.name, dark);
    }
    css += Rule(button.name, style);
  }
  if (!dark_scheme.empty()) css += "@media (prefers-color-scheme:dark){" + dark_scheme + "}\n";
  return css + TouchLayoutCss() + ForcedColoursCss();
}

// Texts are joined unescaped, without separators and with repeated characters left in. The spoken
// names are not among them, as they are written as attributes and not drawn. A new text drawn on
// the page has to be added here.
std::string ShownText() {
  std::string text = design::WindowCaption;
  for (const design::Label& label : design::Labels()) text += label.caption;
  for (const design::Button& button : design::Buttons) text += button.caption;
  for (const std::string_view message : {messages::MistakeRule, messages::TooManyMistakes,
                                         messages::SolvedBefore, messages::SolvedAfter})
    text += message;
  // The numbers the boxes show: the clock's "-1:-1:-1" and " 9: 6: 7", the
  // count, the steppers' numbers and what a player types in full width.
  text += "0123456789-+.:e ０１２３４５６７８９－＋．";
  return text;
}

// For the name "icon" and the size 192 the entry reads icon-192.png with sizes 192x192. At least
// one size is required, because the SVG entry brings its own leading comma. Nothing is escaped for
// JSON, so the names must hold no quote or backslash. The "./" addresses resolve against the
// manifest's own, so the page can be served from any directory.
std::string Manifest(const std::string& icon_name, const int* sizes, int size_count) {
  std::string icons;
  for (int k = 0; k < size_count; ++k) {
    const std::string size = std::to_string(sizes[k]);
    icons += std::string(k ? "," : "") + "{\"src\":\"" + icon_name + "-" + size +
             ".png\",\"sizes\":\"" + size + "x" + size + "\",\"type\":\"image/png\"}";
  }
  icons += ",{\"src\":\"icon.svg\",\"sizes\":\"any\",\"type\":\"image/svg+xml\"}";
  return "{\"name\":\"" + std::string(design::WindowCaption) + "\",\"short_name\":\"" +
         std::string(design::ProgramTitle) +
         "\",\"lang\":\"ja\",\"start_url\":\"./\",\"scope\":\"./\","
         "\"display\":\"standalone\",\"icons\":[" +
         icons + "]}\n";
}

}  // namespace irotsumi::page
