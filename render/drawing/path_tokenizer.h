// The tokens of SVG path data and point lists: command letters and the numbers after them.
#pragma once

#include <string>

class path_tokenizer {
 public:
  void set_path_str(const std::string& text);
  // Reads the next token; false at the end of the text.
  bool next();
  // The next token, which must be a number of `command`.
  double next(char command);

  char last_command() const { return last_command_; }
  double last_number() const { return last_number_; }

 private:
  static bool is_command(char c);
  static bool is_numeric(char c);
  static bool is_separator(char c);

  std::string text_;
  std::size_t at_ = 0;
  char last_command_ = 0;
  double last_number_ = 0;
};

// The longest decimal prefix of the text after leading blanks; 0 when nothing is readable.
double svg_number_prefix(const std::string& text);
