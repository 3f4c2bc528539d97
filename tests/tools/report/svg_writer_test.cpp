// The SVG element writer: each element's text in full, escaping, and texts of any length kept
// whole.
#include "svg_writer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dovra::report {
namespace {

TEST(SvgWriter, WritesEachElementAsOneLine) {
  SvgWriter svg;
  // Both halves are ties that go to the even digit, one down and one up: 2.25 gives 2.2 and 3.75
  // gives 3.8. The attribute text is copied unescaped and brings its own leading space.
  svg.line(1.0, 2.25, 3.75, -0.04, " class=\"grid\"");
  svg.rect(90.0, 92.0, 855.0, 170.0, " class=\"gap\"");
  svg.clip_rect("panel-0", 90.0, 92.0, 855.0, 170.0);
  svg.path("M1.0,2.0", " fill=\"none\"");
  // 5.55 is no tie: the nearest double lies just below it, so the radius is written as 5.5.
  svg.circle(10.0, 20.0, 5.55, " stroke=\"#fff\"");
  svg.text(5.0, 6.0, " class=\"small\"", "a < b & \"c\" > d");
  svg.vertical_label(28.0, 177.0, "North (m)");
  svg.open_clipped_group("panel-0");
  svg.close_group();
  // Halves round to even as printf's "%.1f" does (2.25 is exact), and -0.04 keeps its sign.
  EXPECT_EQ(svg.text(),
            "<line x1=\"1.0\" y1=\"2.2\" x2=\"3.8\" y2=\"-0.0\" class=\"grid\"/>\n"
            "<rect x=\"90.0\" y=\"92.0\" width=\"855.0\" height=\"170.0\" class=\"gap\"/>\n"
            "<clipPath id=\"panel-0\"><rect x=\"90.0\" y=\"92.0\" width=\"855.0\" "
            "height=\"170.0\"/></clipPath>\n"
            "<path d=\"M1.0,2.0\" fill=\"none\"/>\n"
            "<circle cx=\"10.0\" cy=\"20.0\" r=\"5.5\" stroke=\"#fff\"/>\n"
            "<text x=\"5.0\" y=\"6.0\" class=\"small\">a &lt; b &amp; &quot;c&quot; &gt; d</text>\n"
            "<text transform=\"translate(28.0,177.0) rotate(-90)\" text-anchor=\"middle\" "
            "class=\"label\">North (m)</text>\n"
            "<g clip-path=\"url(#panel-0)\">\n"
            "</g>\n");
}

TEST(SvgWriter, KeepsLongTextsWhole) {
  const std::string long_text(5000, 'x');
  SvgWriter svg;
  // The ampersand follows 5000 characters, so the test fails both when the text is cut and when
  // escaping stops before its end.
  svg.text(1.0, 2.0, "", long_text + "&");
  EXPECT_EQ(svg.text(), "<text x=\"1.0\" y=\"2.0\">" + long_text + "&amp;</text>\n");
}

TEST(PathData, WritesMovesLinesStepsDotsAndCells) {
  PathData data;
  EXPECT_TRUE(data.empty());
  data.move_to(1.0, 2.0);
  data.line_to(3.05, 4.0);
  // A step runs across first and then up or down, H before V, so the old value holds until the new
  // x.
  data.step_to(5.0, 6.0);
  data.dot(7.0, 8.0);
  // Cells are written in whole pixels, without decimals, as a closed square of 2 by 2.
  data.cell(610.0, 872.0);
  EXPECT_EQ(data.data(), "M1.0,2.0L3.0,4.0H5.0V6.0M7.0,8.0l0.01,0M610,872h2v2h-2z");
}

}  // namespace
}  // namespace dovra::report
