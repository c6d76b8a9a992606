// A regular expression (ECMAScript) for the tests' texts, compiled out of line: <regex> costs
// each unit that instantiates it seconds, so one library (quirelle_test_patterns, outside the
// folders the test programs glob) instantiates it for every test program.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TextPattern {
 public:
  explicit TextPattern(const std::string& pattern);
  ~TextPattern();
  TextPattern(const TextPattern&) = delete;
  TextPattern& operator=(const TextPattern&) = delete;

  // The first match in the text: the whole match, then each group (empty when it took no part);
  // nothing when there is no match.
  std::vector<std::string> Search(const std::string& text) const;
  // The same for a match of the whole text.
  std::vector<std::string> Match(const std::string& text) const;
  // Every match, in order, each as Search gives it.
  std::vector<std::vector<std::string>> SearchAll(const std::string& text) const;
  // The text with every match replaced by the format ($1 and the like name groups).
  std::string ReplaceAll(const std::string& text, const std::string& format) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

// The wide texts' one use: every match of the pattern replaced by the format.
std::wstring ReplaceAllWide(const std::wstring& text, const std::wstring& pattern,
                            const std::wstring& format);
