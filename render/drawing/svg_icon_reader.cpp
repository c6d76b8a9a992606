// The icon reader: elements as one table of kinds, presentation attributes on the style stack,
// transform lists, path data and point lists.
#include "render/drawing/svg_icon_reader.h"

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "render/drawing/svg_colour_names.h"
#include "render/drawing/svg_error.h"

namespace svg_icon_reader_detail {

// Turns SVG text into styled paths by feeding it to expat, whose callbacks reach the reader
// through guarded. start_element looks the element up in kElements and passes its attributes to
// the code for that shape, which adds vertices between begin_path and end_path. Attributes known
// to parse_attr change the current style, and a group pushes a style at its start and pops it at
// its end. Path data and point lists share one tokenizer, while transform lists have their own
// number scan. The first error in a handler stops the parse and is thrown again from run_parser.
enum class svg_element { title, group, path, rect, line, polyline, polygon };

struct element_row {
  const char* name;
  svg_element kind;
};

const element_row kElements[] = {
    {"title", svg_element::title},     {"g", svg_element::group},
    {"path", svg_element::path},       {"rect", svg_element::rect},
    {"line", svg_element::line},       {"polyline", svg_element::polyline},
    {"polygon", svg_element::polygon},
};

// A null result means the element itself is ignored. Its children still arrive as elements of
// their own and are read.
const element_row* find_element(const char* name) {
  for (const element_row& row : kElements)
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

// Drops blanks and the characters of extra from both ends. Testing for the blank is enough for
// literal tabs and line breaks, because XML turns those into blanks inside attribute values.
std::string trimmed(const std::string& text, const char* extra) {
  const auto drop = [&](char c) { return c == ' ' || std::strchr(extra, c) != nullptr; };
  std::size_t first = 0, last = text.size();
  while (first < last && drop(text[first])) ++first;
  while (last > first && drop(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Values outside 0 to 1 are clamped before scaling, so the result fits a byte: 0.5 gives 127.5,
// rounded to 128, and 1.7 gives 255.
std::uint8_t opacity_alpha(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

std::string format_double(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// The numbers between the keyword's parentheses; the position after them.
std::size_t parse_transform_args(const std::string& text, std::size_t at, double* args, int max,
                                 int& count) {
  count = 0;
  const std::size_t open = text.find('(', at);
  if (open == std::string::npos) throw svg_error("parse_transform_args: Invalid syntax");
  const std::size_t close = text.find(')', open);
  if (close == std::string::npos) throw svg_error("parse_transform_args: Invalid syntax");
  static const char kNumber[] = "0123456789+-.eE";
  for (std::size_t i = open + 1; i < close;) {
    // Signs belong to the number characters here, so "1e-5" is one number, unlike in path data.
    // Whatever else stands between the parentheses counts as a separator.
    if (!std::strchr(kNumber, text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < close && std::strchr(kNumber, text[end])) ++end;
    if (count >= max) throw svg_error("parse_transform_args: Too many arguments");
    args[count++] = svg_number_prefix(text.substr(i, end - i));
    i = end;
  }
  // This is the position of the closing parenthesis itself; the caller's scan steps over it
  // because it is not a lower-case letter.
  return close;
}

svg_transform translation(double x, double y) {
  svg_transform t;
  t.tx = x;
  t.ty = y;
  return t;
}

// A turn by 90 degrees has shy 1 and shx -1 and takes (1, 0) to (0, 1), which is clockwise on a
// screen whose y axis points down.
svg_transform rotation(double degrees) {
  const double a = degrees * M_PI / 180;
  svg_transform t;
  t.sx = std::cos(a);
  t.shy = std::sin(a);
  t.shx = -std::sin(a);
  t.sy = std::cos(a);
  return t;
}

// Runs a handler, keeping its error for after the parse: no exception crosses expat.
template <class Body>
void guarded(void* data, Body body) {
  auto* reader = static_cast<std::pair<svg_icon_reader*, XML_Parser>*>(data);
  // Expat may still make some callbacks after it is told to stop. They do nothing, so the first
  // error is the one kept.
  if (reader->first->pending) return;
  try {
    body(*reader->first);
  } catch (...) {
    reader->first->pending = std::current_exception();
    XML_StopParser(reader->second, XML_FALSE);
  }
}

void start_handler(void* data, const XML_Char* name, const XML_Char** attributes) {
  guarded(data, [&](svg_icon_reader& r) { r.start_element(name, attributes); });
}
void end_handler(void* data, const XML_Char* name) {
  guarded(data, [&](svg_icon_reader& r) { r.end_element(name); });
}
void content_handler(void* data, const XML_Char* text, int length) {
  guarded(data, [&](svg_icon_reader& r) { r.content(text, length); });
}

// Frees the parser on every way out of run_parser, including the errors thrown while feeding.
struct parser_owner {
  XML_Parser parser;
  ~parser_owner() {
    if (parser) XML_ParserFree(parser);
  }
};

// Feeds the pieces; raises the handlers' error or the parser's.
template <class Feed>
void run_parser(svg_icon_reader& reader, Feed feed) {
  parser_owner owner{XML_ParserCreate(nullptr)};
  if (!owner.parser) throw svg_error("Couldn't allocate memory for parser");
  // The handlers get the address of this pair as their user data, so it has to live until the last
  // piece is parsed.
  std::pair<svg_icon_reader*, XML_Parser> context(&reader, owner.parser);
  XML_SetUserData(owner.parser, &context);
  XML_SetElementHandler(owner.parser, start_handler, end_handler);
  XML_SetCharacterDataHandler(owner.parser, content_handler);
  reader.pending = nullptr;
  feed([&](const char* bytes, int size, bool last) {
    const XML_Status status = XML_Parse(owner.parser, bytes, size, last ? 1 : 0);
    // The handler's error is looked at first: stopping the parser makes XML_Parse fail as well,
    // and its generic message would hide the real cause.
    if (reader.pending) std::rethrow_exception(reader.pending);
    if (status == XML_STATUS_ERROR)
      throw svg_error(std::string(XML_ErrorString(XML_GetErrorCode(owner.parser))) + " at line " +
                      std::to_string(XML_GetCurrentLineNumber(owner.parser)) + "\n");
  });
}

}  // namespace svg_icon_reader_detail

using namespace svg_icon_reader_detail;

void svg_icon_reader::parse(const char* bytes, std::size_t size) {
  run_parser(*this, [&](const auto& piece) {
    // Expat takes an int length: a larger buffer goes in pieces.
    const std::size_t kPiece = 1 << 30;
    std::size_t done = 0;
    // The body runs at least once, so an empty buffer still sends a final piece and expat reports
    // the missing root element.
    do {
      const std::size_t n = std::min(kPiece, size - done);
      piece(bytes + done, static_cast<int>(n), done + n == size);
      done += n;
    } while (done < size);
  });
  // Control characters in the title become blanks once all of it has arrived. The cast keeps the
  // bytes of UTF-8 letters, which may be negative as char, from counting as below 32.
  for (char& c : title_)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
}

void svg_icon_reader::parse_file(const std::string& fileName) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "r"),
                                                       std::fclose);
  if (!file) throw svg_error("Couldn't open file " + fileName);
  run_parser(*this, [&](const auto& piece) {
    char buffer[512];
    for (;;) {
      const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
      // A short read marks the end. A file of exactly 1024 bytes takes three reads, the last one
      // empty but still needed to tell expat that the text is complete.
      const bool last = n < sizeof buffer;
      piece(buffer, static_cast<int>(n), last);
      if (last) break;
    }
  });
  for (char& c : title_)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
}

void svg_icon_reader::content(const char* text, int length) {
  if (!inside_title_ || length <= 0) return;
  // Expat may deliver one title in several calls, so the limit of 255 bytes applies to the sum:
  // with 250 held, a piece of 10 adds 5.
  const std::size_t room = 255 - std::min<std::size_t>(255, title_.size());
  title_.append(text, std::min<std::size_t>(room, static_cast<std::size_t>(length)));
}

void svg_icon_reader::start_element(const char* name, const char** attributes) {
  const element_row* row = find_element(name);
  if (!row) return;
  switch (row->kind) {
    case svg_element::title: inside_title_ = true; break;
    case svg_element::group:
      path_.push_attr();
      // Expat passes names and values alternately and ends the array with a null name, hence the
      // step of 2.
      for (int i = 0; attributes[i]; i += 2) parse_attr(attributes[i], attributes[i + 1]);
      break;
    case svg_element::path:
      if (inside_path_) throw svg_error("start_element: Nested path");
      path_.begin_path();
      for (int i = 0; attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], "d") == 0)
          parse_path(attributes[i + 1]);
        else
          parse_attr(attributes[i], attributes[i + 1]);
      }
      path_.end_path();
      // Set after the path is complete, and cleared by its end tag, so that a path element inside
      // another one is refused.
      inside_path_ = true;
      break;
    case svg_element::rect: parse_rect(attributes); break;
    case svg_element::line: parse_line(attributes); break;
    case svg_element::polyline: parse_poly(attributes, false); break;
    case svg_element::polygon: parse_poly(attributes, true); break;
  }
}

void svg_icon_reader::end_element(const char* name) {
  const element_row* row = find_element(name);
  if (!row) return;
  if (row->kind == svg_element::title) inside_title_ = false;
  // Uses the same table as the start, so each group's pop meets its own push and styles set inside
  // do not reach later siblings.
  if (row->kind == svg_element::group) path_.pop_attr();
  if (row->kind == svg_element::path) inside_path_ = false;
}

// True means that the attribute was a matter of style. The shape parsers rely on this and look for
// coordinates only among the names answered with false.
bool svg_icon_reader::parse_attr(const std::string& name, const std::string& value) {
  if (name == "style") {
    parse_style(value);
    return true;
  }
  svg_path_style& style = path_.cur_attr();
  if (name == "fill") {
    if (value == "none") {
      // Only the flag changes; the colour stays in the style.
      style.fill_flag = false;
    } else {
      style.fill = parse_color(value);
      style.fill_flag = true;
    }
  } else if (name == "fill-opacity") {
    style.fill.a = opacity_alpha(svg_number_prefix(value));
  } else if (name == "stroke") {
    if (value == "none") {
      style.stroke_flag = false;
    } else {
      style.stroke = parse_color(value);
      style.stroke_flag = true;
    }
  } else if (name == "stroke-width") {
    style.stroke_width = svg_number_prefix(value);
  } else if (name == "stroke-linecap") {
    // A value not listed leaves the style as it was; the same holds for the joins below.
    if (value == "butt") style.line_cap = 0;
    if (value == "square") style.line_cap = 1;
    if (value == "round") style.line_cap = 2;
  } else if (name == "stroke-linejoin") {
    if (value == "miter") style.line_join = 0;
    if (value == "round") style.line_join = 2;
    if (value == "bevel") style.line_join = 3;
  } else if (name == "stroke-miterlimit") {
    style.miter_limit = svg_number_prefix(value);
  } else if (name == "stroke-opacity") {
    style.stroke.a = opacity_alpha(svg_number_prefix(value));
  } else if (name == "transform") {
    parse_transform(value);
  } else {
    return false;
  }
  return true;
}

void svg_icon_reader::parse_style(const std::string& text) {
  std::size_t start = 0;
  // For "fill:red;stroke:none", 20 characters long, the pieces start at 0 and 9; start then
  // becomes 21 and the loop ends. Empty pieces, as after a final semicolon, are skipped.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string declaration = trimmed(text.substr(start, end - start), ";");
    if (!declaration.empty()) parse_name_value(declaration);
    start = end + 1;
  }
}

void svg_icon_reader::parse_name_value(const std::string& declaration) {
  const std::size_t colon = declaration.find(':');
  // A declaration without a colon is ignored rather than treated as an error.
  if (colon == std::string::npos) return;
  const std::string name = trimmed(declaration.substr(0, colon), ":");
  const std::string value = trimmed(declaration.substr(colon + 1), ":");
  // Inside a style only the presentation attributes count.
  if (name != "style") parse_attr(name, value);
}

svg_rgba svg_icon_reader::parse_color(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  svg_rgba colour;
  if (at < text.size() && text[at] == '#') {
    const unsigned long v = std::strtoul(text.c_str() + at + 1, nullptr, 16);
    colour.r = static_cast<std::uint8_t>((v >> 16) & 255);
    colour.g = static_cast<std::uint8_t>((v >> 8) & 255);
    colour.b = static_cast<std::uint8_t>(v & 255);
    return colour;
  }
  const std::string name = text.substr(at);
  std::uint32_t rgb = 0;
  // A colour that is neither a # value nor a keyword, such as "rgb(1,2,3)", raises an error and so
  // fails the whole icon.
  if (name.size() > 21 || !svg_colour_by_name(name, rgb))
    throw svg_error("parse_color: Invalid color name '" + name + "'");
  colour.r = static_cast<std::uint8_t>((rgb >> 16) & 255);
  colour.g = static_cast<std::uint8_t>((rgb >> 8) & 255);
  colour.b = static_cast<std::uint8_t>(rgb & 255);
  return colour;
}

void svg_icon_reader::parse_transform(const std::string& text) {
  static const char* const kForms[] = {"matrix", "translate", "rotate", "scale", "skewX", "skewY"};
  for (std::size_t at = 0; at < text.size();) {
    // Steps over blanks, commas and closing parentheses between the forms. Words that match no
    // form are passed letter by letter.
    if (!std::islower(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    int form = -1;
    for (int f = 0; f < 6 && form < 0; ++f)
      if (text.compare(at, std::strlen(kForms[f]), kForms[f]) == 0) form = f;
    if (form < 0) {
      ++at;
      continue;
    }
    double a[6] = {0, 0, 0, 0, 0, 0};
    int n = 0;
    static const int kMax[] = {6, 2, 3, 2, 1, 1};
    at = parse_transform_args(text, at, a, kMax[form], n);
    svg_transform f;
    switch (form) {
      case 0:
        if (n != 6) throw svg_error("parse_matrix: Invalid number of arguments");
        f = {a[0], a[1], a[2], a[3], a[4], a[5]};
        break;
      case 1: f = translation(a[0], n == 2 ? a[1] : 0); break;
      case 2:
        if (n == 1)
          f = rotation(a[0]);
        else if (n == 3)
          f = translation(-a[1], -a[2]).then(rotation(a[0])).then(translation(a[1], a[2]));
        else
          throw svg_error("parse_rotate: Invalid number of arguments");
        break;
      case 3:
        // An empty scale changes nothing.
        if (n > 0) {
          f.sx = a[0];
          // A single factor scales both axes.
          f.sy = n == 2 ? a[1] : a[0];
        }
        break;
      case 4: f.shx = std::tan(a[0] * M_PI / 180); break;
      case 5: f.shy = std::tan(a[0] * M_PI / 180); break;
    }
    svg_path_style& style = path_.cur_attr();
    // The new form is applied before those already held, so the last one in the list acts on the
    // point first. With "translate(10,0) scale(2)" x = 1 becomes 2 and then 12.
    style.transform = f.then(style.transform);
  }
}

void svg_icon_reader::parse_path(const std::string& data) {
  tokenizer_.set_path_str(data);
  // Each turn handles one set of arguments. "L 1 2 3 4" runs twice, as the tokenizer keeps L for
  // the second pair.
  while (tokenizer_.next()) {
    const char cmd = tokenizer_.last_command();
    // A lower-case letter means coordinates relative to the current point.
    const bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
    double a[6];
    const auto read = [&](int count) {
      // The call of next() in the loop head has already read the first argument, so only count - 1
      // are left to fetch. A missing one raises an error there.
      a[0] = tokenizer_.last_number();
      for (int i = 1; i < count; ++i) a[i] = tokenizer_.next(cmd);
    };
    switch (cmd) {
      case 'M':
      case 'm':
        read(2);
        path_.move_to(a[0], a[1], rel);
        break;
      case 'L':
      case 'l':
        read(2);
        path_.line_to(a[0], a[1], rel);
        break;
      case 'H':
      case 'h':
        read(1);
        path_.hline_to(a[0], rel);
        break;
      case 'V':
      case 'v':
        read(1);
        path_.vline_to(a[0], rel);
        break;
      case 'Q':
      case 'q':
        read(4);
        path_.curve3(a[0], a[1], a[2], a[3], rel);
        break;
      case 'T':
      case 't':
        read(2);
        path_.curve3(a[0], a[1], rel);
        break;
      case 'C':
      case 'c':
        read(6);
        path_.curve4(a[0], a[1], a[2], a[3], a[4], a[5], rel);
        break;
      case 'S':
      case 's':
        read(4);
        path_.curve4(a[0], a[1], a[2], a[3], rel);
        break;
      case 'Z':
      case 'z': path_.close_subpath(); break;
      case 'A':
      // Arcs are refused, so an icon with one counts as broken as a whole.
      case 'a': throw svg_error("parse_path: Command A: NOT IMPLEMENTED YET");
      default: throw svg_error(std::string("parse_path: Invalid Command ") + cmd);
    }
  }
}

// Missing attributes count as 0. Names other than the four below have no effect, so rx and ry do
// not round the corners.
void svg_icon_reader::parse_rect(const char** attributes) {
  path_.begin_path();
  double x = 0, y = 0, w = 0, h = 0;
  for (int i = 0; attributes[i]; i += 2) {
    if (parse_attr(attributes[i], attributes[i + 1])) continue;
    const std::string name = attributes[i];
    const double v = svg_number_prefix(attributes[i + 1]);
    if (name == "x") x = v;
    if (name == "y") y = v;
    if (name == "width") w = v;
    if (name == "height") h = v;
  }
  // A rectangle without width or height adds no vertices but still begins and ends its path. With
  // x 1, y 2, width 10 and height 5 the corners are (1, 2), (11, 2), (11, 7) and (1, 7).
  if (w != 0 && h != 0) {
    if (w < 0) throw svg_error("parse_rect: Invalid width: " + format_double(w));
    if (h < 0) throw svg_error("parse_rect: Invalid height: " + format_double(h));
    path_.move_to(x, y, false);
    path_.line_to(x + w, y, false);
    path_.line_to(x + w, y + h, false);
    path_.line_to(x, y + h, false);
    path_.close_subpath();
  }
  path_.end_path();
}

void svg_icon_reader::parse_line(const char** attributes) {
  path_.begin_path();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (int i = 0; attributes[i]; i += 2) {
    if (parse_attr(attributes[i], attributes[i + 1])) continue;
    const std::string name = attributes[i];
    // Only the leading number counts, so "10px" reads as 10.
    const double v = svg_number_prefix(attributes[i + 1]);
    if (name == "x1") x1 = v;
    if (name == "y1") y1 = v;
    if (name == "x2") x2 = v;
    if (name == "y2") y2 = v;
  }
  path_.move_to(x1, y1, false);
  path_.line_to(x2, y2, false);
  path_.end_path();
}

void svg_icon_reader::parse_poly(const char** attributes, bool close) {
  path_.begin_path();
  for (int i = 0; attributes[i]; i += 2) {
    if (parse_attr(attributes[i], attributes[i + 1])) continue;
    if (std::strcmp(attributes[i], "points") != 0) continue;
    tokenizer_.set_path_str(attributes[i + 1]);
    // An empty list is an error, while a single pair is accepted and gives just a starting point.
    if (!tokenizer_.next()) throw svg_error("parse_poly: Too few coordinates");
    double x = tokenizer_.last_number();
    if (!tokenizer_.next()) throw svg_error("parse_poly: Too few coordinates");
    double y = tokenizer_.last_number();
    path_.move_to(x, y, false);
    while (tokenizer_.next()) {
      x = tokenizer_.last_number();
      // Coordinates come in pairs; "0,0 5" fails here because 5 has no y.
      if (!tokenizer_.next()) throw svg_error("parse_poly: Odd number of coordinates");
      y = tokenizer_.last_number();
      path_.line_to(x, y, false);
    }
  }
  // Closing is the one difference between a polygon and a polyline.
  if (close) path_.close_subpath();
  path_.end_path();
}
