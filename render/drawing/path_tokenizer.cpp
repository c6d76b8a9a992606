// Path data tokens: a sign starts a new number, so "1e-5" is the two numbers 1 and -5.
#include "render/drawing/path_tokenizer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "render/drawing/svg_error.h"

// Splits path data and point lists into numbers, each paired with the command letter last seen.
// set_path_str must come first; next() then moves through the text, and a number without a letter
// keeps the previous command, so "L 1 2 3 4" gives four tokens of L.
double svg_number_prefix(const std::string& text) {
  // The "C" number form whatever the program's locale, as the longest readable prefix.
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  // from_chars does not accept a leading plus.
  if (at < text.size() && text[at] == '+') ++at;
  double value = 0;
  const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

bool path_tokenizer::is_command(char c) {
  // strchr also finds the terminating zero, hence the test for it. Signs count as commands here,
  // and next() sorts them out.
  return c != 0 && std::strchr("+-MmZzLlHhVvCcSsQqTtAaFfPp", c) != nullptr;
}
bool path_tokenizer::is_numeric(char c) {
  return c != 0 && std::strchr(".Ee0123456789", c) != nullptr;
}
bool path_tokenizer::is_separator(char c) {
  return c != 0 && std::strchr(" ,\t\n\r", c) != nullptr;
}

void path_tokenizer::set_path_str(const std::string& text) {
  text_ = text;
  at_ = 0;
  last_command_ = 0;
  last_number_ = 0;
}

bool path_tokenizer::next() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (is_separator(c)) {
      ++at_;
      continue;
    }
    if (!is_command(c) && !is_numeric(c))
      throw svg_error(std::string("path_tokenizer::next : Invalid Character ") + c);
    break;
  }
  if (at_ >= text_.size()) return false;
  const char c = text_[at_];
  if (is_command(c) && c != '+' && c != '-') {
    last_command_ = c;
    ++at_;
    while (at_ < text_.size() && is_separator(text_[at_])) ++at_;
    // A letter that ends the text, such as a closing z, is a whole token without a number.
    if (at_ >= text_.size()) return true;
  }
  // In "z m 1 2" the number after z stays empty and reads as 0; the next call starts at m.
  std::string number;
  while (at_ < text_.size() && number.size() < 255 && (text_[at_] == '+' || text_[at_] == '-'))
    number += text_[at_++];
  while (at_ < text_.size() && number.size() < 255 && is_numeric(text_[at_]))
    number += text_[at_++];
  last_number_ = svg_number_prefix(number);
  return true;
}

double path_tokenizer::next(char command) {
  if (!next()) throw svg_error("parse_path: Unexpected end of path");
  // In "M 1 L 2" the second number belongs to L, so M lacks one.
  if (last_command_ != command)
    throw svg_error(std::string("parse_path: Command ") + command + ": bad or missing parameters");
  return last_number_;
}
