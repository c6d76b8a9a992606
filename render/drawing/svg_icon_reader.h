// The reader of the icon subset of SVG (groups, path, rect, line, polyline, polygon) into a path
// store, on expat.
#pragma once

#include <cstddef>
#include <exception>
#include <string>

#include "render/drawing/path_tokenizer.h"
#include "render/drawing/svg_path_store.h"

class svg_icon_reader {
 public:
  explicit svg_icon_reader(svg_path_store& path) : path_(path) {}

  // The whole buffer as the one and final piece. Raises svg_error.
  void parse(const char* bytes, std::size_t size);
  // A plain file, read in pieces of 512 bytes. Raises svg_error.
  void parse_file(const std::string& fileName);

  const std::string& title() const { return title_; }

  // The expat handlers' entries.
  void start_element(const char* name, const char** attributes);
  void end_element(const char* name);
  void content(const char* text, int length);

 private:
  // Step by step through one element's attributes: false when the name is no presentation
  // attribute (the element's own geometry may take it).
  bool parse_attr(const std::string& name, const std::string& value);
  void parse_style(const std::string& text);
  void parse_name_value(const std::string& declaration);
  void parse_transform(const std::string& text);
  void parse_path(const std::string& data);
  void parse_rect(const char** attributes);
  void parse_line(const char** attributes);
  void parse_poly(const char** attributes, bool close);
  static svg_rgba parse_color(const std::string& text);

  svg_path_store& path_;
  path_tokenizer tokenizer_;
  std::string title_;
  bool inside_title_ = false;
  bool inside_path_ = false;

 public:
  // An error raised inside a handler, carried across expat's C frames.
  std::exception_ptr pending;
};
