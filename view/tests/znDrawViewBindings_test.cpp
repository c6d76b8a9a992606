// The audit of a real view's bindings: no command is bound twice for one event, and every entry
// of the common rule is disabled under the conflict lock and enabled outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <wx/event.h>
#include <wx/xrc/xmlres.h>

#include "view/tests/support/FigureViewTest.h"

namespace {

// Each bound (event type, id) pair of a handler with how often it is bound; ranges count once
// for each id in them.
std::map<std::pair<wxEventType, int>, int> BoundPairs(const wxEvtHandler& handler) {
  std::map<std::pair<wxEventType, int>, int> pairs;
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = handler.GetFirstDynamicEntry(cookie); entry;
       entry = handler.GetNextDynamicEntry(cookie)) {
    const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
    for (int id = entry->m_id; id <= last; ++id) ++pairs[{entry->m_eventType, id}];
  }
  return pairs;
}

// The ids whose update handler is the given member of the view.
std::vector<int> UpdatedBy(znDrawView* view, void (znDrawView::*member)(wxUpdateUIEvent&)) {
  const auto wanted = wxMakeEventFunctor(wxEVT_UPDATE_UI, member, view);
  std::vector<int> ids;
  std::size_t cookie = 0;
  for (wxDynamicEventTableEntry* entry = view->GetFirstDynamicEntry(cookie); entry;
       entry = view->GetNextDynamicEntry(cookie))
    if (entry->m_eventType == wxEVT_UPDATE_UI && entry->m_fn && entry->m_fn->IsMatching(wanted))
      ids.push_back(entry->m_id);
  return ids;
}

std::string NameOf(int id) {
  const wxString name = wxXmlResource::FindXRCIDById(id);
  return name.empty() ? std::to_string(id) : name.ToStdString();
}

class BindingAuditTest : public FigureViewTest {
 protected:
  bool Enabled(int id) {
    wxUpdateUIEvent update(id);
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
};

TEST_F(BindingAuditTest, NoCommandIsBoundTwiceForOneEvent) {
  const auto pairs = BoundPairs(*view);
  ASSERT_FALSE(pairs.empty());
  for (const auto& [pair, count] : pairs)
    if (pair.second != wxID_ANY) {
      EXPECT_EQ(count, 1) << NameOf(pair.second) << " for event type " << pair.first;
    }
}

TEST_F(BindingAuditTest, EveryCommandWithAnUpdateRuleHasAHandler) {
  const auto pairs = BoundPairs(*view);
  for (const auto& [pair, count] : pairs) {
    if (pair.first != wxEVT_UPDATE_UI || pair.second == wxID_ANY) continue;
    // The output panel's too-big box has no menu item, only its check box.
    EXPECT_TRUE(pairs.count({wxEVT_MENU, pair.second}) != 0 ||
                pairs.count({wxEVT_CHECKBOX, pair.second}) != 0)
        << NameOf(pair.second);
  }
}

TEST_F(BindingAuditTest, TheConflictLockDisablesEveryEntryOfTheCommonRule) {
  const std::vector<int> common = UpdatedBy(view, &znDrawView::OnUpdateCommonCommand);
  // Among them the file, export, print, delete and language entries.
  ASSERT_GE(common.size(), 30u);
  for (const char* name : {"EDIT_DELETE", "FILE_EXPORT_BITMAP", "LANGUAGE_01", "LANGUAGE_20"})
    EXPECT_NE(std::find(common.begin(), common.end(), wxXmlResource::GetXRCID(name)), common.end())
        << name;
  for (const bool locked : {true, false}) {
    view->conflictLock = locked;
    for (int id : common) EXPECT_EQ(Enabled(id), !locked) << NameOf(id) << " " << locked;
  }
  view->conflictLock = false;
}

}  // namespace
