// Runs command documents through a fresh interpreter and keeps what they write to standard error.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "services/znCommandParser.h"

struct CommandDocument {
  // The parse's result; printed is what the document wrote.
  bool Run(const std::wstring& document) {
    ::testing::internal::CaptureStderr();
    const bool parsed = parser.ParseText(document);
    printed = ::testing::internal::GetCapturedStderr();
    return parsed;
  }
  // The value under the name as the program writes it, or "unset".
  std::wstring Value(const std::wstring& name) const {
    SymScalar value;
    return parser.LookupVariable(name, value) ? value.AsString(15) : L"unset";
  }

  znCommandParser parser;
  std::string printed;
};
