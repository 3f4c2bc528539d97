// The SVG element writer of the report's picture: the elements it uses appended to one text,
// coordinates in SVG user units with one decimal, text content escaped for XML.
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace dovra::report {

// `text` with &, <, > and " written as entities, for text content and attribute values.
std::string escape_xml(std::string_view text);

// Appends elements, one per line, to a growing document. `attributes` arguments are further
// attributes written as they are, each with a blank in front (` class="grid"`); they come from
// the program, never from input.
class SvgWriter {
 public:
  // Markup formatted by {fmt} and appended as it is: for the document's fixed parts.
  template <typename... T>
  void add(fmt::format_string<T...> format, T&&... values) {
    fmt::format_to(std::back_inserter(text_), format, std::forward<T>(values)...);
  }

  void line(double x1, double y1, double x2, double y2, std::string_view attributes);
  void rect(double x, double y, double width, double height, std::string_view attributes);
  // A clip path `id` of one rectangle.
  void clip_rect(std::string_view id, double x, double y, double width, double height);
  // A path of data `d` (see PathData).
  void path(std::string_view d, std::string_view attributes);
  void circle(double cx, double cy, double r, std::string_view attributes);
  // Text at (x, y); `content` is escaped.
  void text(double x, double y, std::string_view attributes, std::string_view content);
  // Text turned a quarter left about its anchor (x, y), centred there: a vertical axis label.
  void vertical_label(double x, double y, std::string_view content);
  // Opens a group drawn only inside the clip path `clip_id`; close_group ends it.
  void open_clipped_group(std::string_view clip_id);
  void close_group();

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The data of a path, point by point, coordinates with one decimal.
class PathData {
 public:
  void move_to(double x, double y);
  void line_to(double x, double y);
  // Horizontally to x, then vertically to y.
  void step_to(double x, double y);
  // A dot at (x, y): a stroke of zero length, drawn by a round cap.
  void dot(double x, double y);
  // A 2-unit square with its corner at whole (x, y).
  void cell(double x, double y);
  bool empty() const { return data_.empty(); }
  const std::string& data() const { return data_; }

 private:
  template <typename... T>
  void add(fmt::format_string<T...> format, T&&... values) {
    fmt::format_to(std::back_inserter(data_), format, std::forward<T>(values)...);
  }
  std::string data_;
};

}  // namespace dovra::report
