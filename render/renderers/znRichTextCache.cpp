// The text items' texts, rich or plain, parsed once per stored text and opacity and laid out
// again only when the width, the basic style or the measuring resolution changes.
#include "render/renderers/znRichTextCache.h"

#include <functional>

#include <wx/dc.h>
#include <wx/log.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/sstream.h>

#include "toolkit/wxRichTextXMLHandlerEx.h"

struct znRichTextCache::Entry {
  std::size_t hash = 0;
  wxString xml;
  unsigned char alpha = 255;
  wxRichTextBuffer buffer;
  // What the last layout was made with.
  bool laidOut = false;
  wxSize size;
  wxFont font;
  wxColour colour;
  wxSize ppi;
  double scaleX = 0, scaleY = 0;
};

namespace znRichTextCache_cpp {

std::size_t HashOf(const wxString& xml) {
  return std::hash<std::wstring>()(xml.ToStdWstring());
}

}  // namespace znRichTextCache_cpp

znRichTextCache::znRichTextCache() = default;
znRichTextCache::~znRichTextCache() = default;

znRichTextCache::Entry* znRichTextCache::Lookup(const wxString& xml, unsigned char alpha) const {
  const std::size_t hash = znRichTextCache_cpp::HashOf(xml);
  // The hash finds it; the text itself decides, so two texts never share a buffer.
  for (const auto& entry : entries_)
    if (entry->hash == hash && entry->alpha == alpha && entry->xml == xml) return entry.get();
  return nullptr;
}

const wxRichTextBuffer* znRichTextCache::Find(const wxString& xml, unsigned char alpha) const {
  const Entry* entry = Lookup(xml, alpha);
  return entry ? &entry->buffer : nullptr;
}

int znRichTextCache::LaidOutWidth(const wxString& xml, unsigned char alpha) const {
  const Entry* entry = Lookup(xml, alpha);
  return entry && entry->laidOut ? entry->size.x : -1;
}

wxRichTextBuffer& znRichTextCache::Prepare(const wxString& xml, unsigned char alpha,
                                           const wxFont& font, const wxColour& colour,
                                           wxDC& measure, const wxSize& size) {
  Entry* entry = Lookup(xml, alpha);
  if (entry) {
    // The most recent first: the oldest leave when the cache is full.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->get() != entry) continue;
      entries_.splice(entries_.begin(), entries_, it);
      break;
    }
  } else {
    auto made = std::make_unique<Entry>();
    made->hash = znRichTextCache_cpp::HashOf(xml);
    made->xml = xml;
    made->alpha = alpha;
    // A loader of its own: the opacity belongs to this load alone.
    wxRichTextXMLHandlerEx loader;
    loader.SetAlpha(alpha);
    bool rich = false;
    {
      // A box holds rich text or plain text; plain text is no malformed document to report.
      wxLogNull quiet;
      wxStringInputStream in(xml);
      rich = loader.LoadFile(&made->buffer, in);
    }
    if (!rich) {
      made->buffer.Clear();
      made->buffer.AddParagraphs(xml);
    }
    ++parses;
    entry = made.get();
    entries_.push_front(std::move(made));
    if (entries_.size() > kCapacity) entries_.pop_back();
  }
  double scaleX = 1, scaleY = 1;
  measure.GetUserScale(&scaleX, &scaleY);
  const wxSize ppi = measure.GetPPI();
  if (!entry->laidOut || entry->size != size || entry->font != font || entry->colour != colour ||
      entry->ppi != ppi || entry->scaleX != scaleX || entry->scaleY != scaleY) {
    wxRichTextAttr style;
    style.SetFont(font);
    style.SetTextColour(colour);
    entry->buffer.SetBasicStyle(style);
    entry->buffer.Invalidate(wxRICHTEXT_ALL);
    wxRichTextDrawingContext context(&entry->buffer);
    const wxRect rect(0, 0, size.x, size.y);
    entry->buffer.Layout(measure, context, rect, rect, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
    ++layouts;
    entry->laidOut = true;
    entry->size = size;
    entry->font = font;
    entry->colour = colour;
    entry->ppi = ppi;
    entry->scaleX = scaleX;
    entry->scaleY = scaleY;
  }
  return entry->buffer;
}
