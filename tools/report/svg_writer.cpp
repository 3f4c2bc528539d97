// The SVG elements of the report's picture as text.
#include "svg_writer.hpp"

namespace dovra::report {

// Works in a single pass, so the & of an entity it has just written is not escaped again; escaping
// a text twice would show "&lt;" to the reader. An apostrophe passes unchanged, so attribute
// values need double quotes.
std::string escape_xml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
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
        escaped += c;
    }
  }
  return escaped;
}

// The attributes follow the last quote directly, hence the blank they must begin with.
void SvgWriter::line(double x1, double y1, double x2, double y2, std::string_view attributes) {
  add("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\"{}/>\n", x1, y1, x2, y2,
      attributes);
}

void SvgWriter::rect(double x, double y, double width, double height, std::string_view attributes) {
  add("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\"{}/>\n", x, y, width,
      height, attributes);
}

// Defines the shape and draws nothing; open_clipped_group refers to it by `id`.
void SvgWriter::clip_rect(std::string_view id, double x, double y, double width, double height) {
  add("<clipPath id=\"{}\"><rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" "
      "height=\"{:.1f}\"/></clipPath>\n",
      id, x, y, width, height);
}

void SvgWriter::path(std::string_view d, std::string_view attributes) {
  add("<path d=\"{}\"{}/>\n", d, attributes);
}

void SvgWriter::circle(double cx, double cy, double r, std::string_view attributes) {
  add("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\"{}/>\n", cx, cy, r, attributes);
}

// Only the content is escaped, so text from input belongs there and not in the attributes.
void SvgWriter::text(double x, double y, std::string_view attributes, std::string_view content) {
  add("<text x=\"{:.1f}\" y=\"{:.1f}\"{}>{}</text>\n", x, y, attributes, escape_xml(content));
}

void SvgWriter::vertical_label(double x, double y, std::string_view content) {
  add("<text transform=\"translate({:.1f},{:.1f}) rotate(-90)\" text-anchor=\"middle\" "
      "class=\"label\">{}</text>\n",
      x, y, escape_xml(content));
}

void SvgWriter::open_clipped_group(std::string_view clip_id) {
  add("<g clip-path=\"url(#{})\">\n", clip_id);
}

void SvgWriter::close_group() { text_ += "</g>\n"; }

void PathData::move_to(double x, double y) { add("M{:.1f},{:.1f}", x, y); }

void PathData::line_to(double x, double y) { add("L{:.1f},{:.1f}", x, y); }

// The old y holds until x: after (10, 50), a step to (12, 40) writes "H12.0V40.0".
void PathData::step_to(double x, double y) { add("H{:.1f}V{:.1f}", x, y); }

// The stroke width set on the path is the dot's diameter.
void PathData::dot(double x, double y) { add("M{:.1f},{:.1f}l0.01,0", x, y); }

// Whole numbers keep neighbouring cells flush; the side of 2 must equal SCATTER_CELL in
// draw_scatter.
void PathData::cell(double x, double y) { add("M{:.0f},{:.0f}h2v2h-2z", x, y); }

}  // namespace dovra::report
