// The error the icon reader raises: one message, built as a string (no input is ever a format).
#pragma once

#include <stdexcept>
#include <string>

class svg_error : public std::runtime_error {
 public:
  explicit svg_error(const std::string& message) : std::runtime_error(message) {}
};
