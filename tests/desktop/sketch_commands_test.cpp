// A part's document window opens a sketch on a main plane or the sketch
// chosen in its tree, and closes it, as a designer does before Tooth Profile
// Cut.
#include "desktop/sketch_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>
#include <QTreeWidget>

#include "desktop/document_view.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"

namespace rovindel::desktop {
namespace {

// The pointer to the first sketch is kept while that sketch is closed and another opened, then
// used to reopen it, so this relies on closing a sketch leaving the object in the document.
TEST(SketchCommands, ANewSketchOnAPlaneTheChosenSketchAndClosing) {
  cad::Application cad;
  cad::Document& part = *cad.NewPart();
  const std::vector<std::string> planes = MainPlanes(part);
  ASSERT_EQ(planes.size(), 3u);

  EXPECT_FALSE(CloseSketch(part)) << "nothing open";
  ASSERT_TRUE(OpenSketchOnPlane(part, planes[1]));
  const cad::Sketch* first = part.GetActiveSketch();
  EXPECT_EQ(first->Plane()->Name(), planes[1]);
  // Another plane closes the first sketch and opens a second.
  ASSERT_TRUE(OpenSketchOnPlane(part, planes[0]));
  EXPECT_NE(part.GetActiveSketch(), first);
  EXPECT_TRUE(CloseSketch(part));
  EXPECT_EQ(part.GetActiveSketch(), nullptr);
  EXPECT_FALSE(OpenSketchOnPlane(part, "No such plane"));

  // Reopening goes by feature id and must bring back the same Sketch object, not a copy. A plane
  // has a feature id too, so the last check shows that an id alone is not enough.
  EXPECT_TRUE(EditSketchFeature(part, first->GetFeature().Id()));
  EXPECT_EQ(part.GetActiveSketch(), first);
  EXPECT_FALSE(EditSketchFeature(part, part.FeatureByName(planes[0])->Id())) << "a plane is no sketch";
}

TEST(SketchCommands, TheDocumentWindowsToolsFollowTheTreeAndTheOpenSketch) {
  cad::Application cad;
  cad::Document& part = *cad.NewPart();
  DocumentView view(part);
  QToolBar& tools = view.SketchTools();
  QAction* onPlane = tools.findChild<QAction*>("sketchOnPlane1");
  QAction* edit = tools.findChild<QAction*>("editSketch");
  QAction* close = tools.findChild<QAction*>("closeSketch");
  // findChild gives null when no action has that object name, so a renamed action stops the test
  // here, before it is used.
  ASSERT_TRUE(onPlane && edit && close);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(close->isEnabled());

  onPlane->trigger();
  ASSERT_NE(part.GetActiveSketch(), nullptr);
  // No Refresh comes between the trigger and this check: the tools must update as part of the
  // action itself.
  EXPECT_TRUE(close->isEnabled());
  close->trigger();
  EXPECT_EQ(part.GetActiveSketch(), nullptr);
  EXPECT_FALSE(close->isEnabled());

  // Refreshed so that the tree has a row for the sketch just made. The test takes the last
  // top-level row to be that sketch, so a row added after it would break the choice below.
  view.Refresh();
  QTreeWidget& tree = view.FeatureTree();
  tree.setCurrentItem(tree.topLevelItem(tree.topLevelItemCount() - 1));
  EXPECT_TRUE(edit->isEnabled()) << "the new sketch is chosen";
  edit->trigger();
  EXPECT_NE(part.GetActiveSketch(), nullptr);
}

}  // namespace
}  // namespace rovindel::desktop
