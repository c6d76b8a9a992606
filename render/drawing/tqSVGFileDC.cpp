// The SVG export context's front: the toolkit's drawing calls on our SVG implementation.
#include "render/drawing/tqSVGFileDC.h"

#include "render/drawing/tqSVGFileDCImpl.h"

tqSVGFileDC::tqSVGFileDC(const wxString& fileName, int width, int height, double dpi)
    : wxDC(new tqSVGFileDCImpl(this, fileName, width, height, dpi)) {}

tqSVGFileDC::tqSVGFileDC(wxOutputStream& stream, const wxString& title, int width, int height,
                         double dpi)
    : wxDC(new tqSVGFileDCImpl(this, stream, title, width, height, dpi)) {}

tqSVGFileDCImpl* tqSVGFileDC::Svg() const {
  return static_cast<tqSVGFileDCImpl*>(m_pimpl);
}

void tqSVGFileDC::Close() {
  Svg()->Finish();
}
