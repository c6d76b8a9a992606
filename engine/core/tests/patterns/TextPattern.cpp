// The tests' regular expressions over std::regex, instantiated here once.
#include "engine/core/tests/patterns/TextPattern.h"

#include <regex>

struct TextPattern::Compiled {
  std::regex expression;
};

namespace {

// Element 0 is the whole match. A group that took no part becomes an empty string, so later groups
// keep their numbers.
std::vector<std::string> Groups(const std::smatch& match) {
  std::vector<std::string> groups;
  for (const auto& group : match) groups.push_back(group.str());
  return groups;
}

}  // namespace

// An invalid pattern throws std::regex_error here, before any search.
TextPattern::TextPattern(const std::string& pattern)
    : compiled_(std::make_unique<Compiled>(Compiled{std::regex(pattern)})) {}

// Defined where Compiled is complete, because unique_ptr needs the full type to delete it.
TextPattern::~TextPattern() = default;

// An empty vector means no match; a match has at least one element.
std::vector<std::string> TextPattern::Search(const std::string& text) const {
  std::smatch match;
  if (!std::regex_search(text, match, compiled_->expression)) return {};
  return Groups(match);
}

// The pattern must cover the whole text: b is found in abc by Search but not here.
std::vector<std::string> TextPattern::Match(const std::string& text) const {
  std::smatch match;
  if (!std::regex_match(text, match, compiled_->expression)) return {};
  return Groups(match);
}

std::vector<std::vector<std::string>> TextPattern::SearchAll(const std::string& text) const {
  std::vector<std::vector<std::string>> all;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), compiled_->expression);
       it != std::sregex_iterator(); ++it)
    all.push_back(Groups(*it));
  return all;
}

std::string TextPattern::ReplaceAll(const std::string& text, const std::string& format) const {
  return std::regex_replace(text, compiled_->expression, format);
}

// The pattern is compiled anew on each call.
std::wstring ReplaceAllWide(const std::wstring& text, const std::wstring& pattern,
                            const std::wstring& format) {
  return std::regex_replace(text, std::wregex(pattern), format);
}
