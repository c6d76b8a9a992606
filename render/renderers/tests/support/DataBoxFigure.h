// A plot or table box of 200 by 100 at (10, 10) drawn through the box-recording context with the
// fake box painter installed, for the tests of the data boxes' renderers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/BoxRecordingDC.h"
#include "render/renderers/tests/support/FakeBoxEditors.h"
#include "render/renderers/tests/support/FakeBoxPainter.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znResizeableBoxImage.h"

template <class Box, class Image>
class DataBoxFigure : public RendererFigure {
 protected:
  // add(document, settings) makes the box.
  template <class Add>
  explicit DataBoxFigure(Add&& add) : boxDC(&recordingBox) {
    // Ten points give characters 10 wide and 20 high.
    recordingBox.Impl().referencePoints = 8;
    boxDC.visibleRect = wxRect(0, 0, 800, 600);
    znBoxSettings settings;
    settings.rectangle = wxRealRect(10, 10, 200, 100);
    box = std::dynamic_pointer_cast<Box>(add(document, settings));
    EXPECT_NE(box, nullptr);
    { znDocUndo first(&document, L"first"); }
    document.storedSteps.clear();
    document.Modify(false);
    painter = new FakeBoxPainter;
    znBoxPainter::Install(std::unique_ptr<znBoxPainter>(painter));
  }
  ~DataBoxFigure() override {
    znBoxPainter::Install(nullptr);
    znBoxEditors::Install(nullptr);
  }
  std::vector<std::string> Logged(const char* kind) {
    std::vector<std::string> found;
    for (const std::string& call : recordingBox.Impl().calls)
      if (call.rfind(kind, 0) == 0) found.push_back(call);
    return found;
  }
  // A measuring pass records the whole box under key 16; the pin (32) gives the pin's target and
  // the part the box's own, which edits no value in place.
  template <class Target>
  void ExpectRecordedBoxAndTargets(int part) {
    ASSERT_TRUE(box);
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, box); });
    EXPECT_EQ(shapes.GetKeyBounds(16), wxRect(10, 10, 201, 101));
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, box, wxRect(), 32);
    EXPECT_TRUE(std::dynamic_pointer_cast<znResizeableBoxPinTarget>(target));
    image.CreateTarget(target, box, wxRect(), part);
    ASSERT_TRUE(std::dynamic_pointer_cast<Target>(target));
    EXPECT_FALSE(target->AllowsValueEdit());
  }

  BoxRecordingDC recordingBox;
  tqDC boxDC;
  std::shared_ptr<Box> box;
  FakeBoxPainter* painter = nullptr;
  Image image;
};
