// The explanatory pictures of the pages, the boxes over the spur drawing and
// the window layout with or without the picture area.
#pragma once

namespace rovindel {

class Program;

// Shows the pictures of the current page that fit the design and the
// picture box.
void ShowPicture(Program& program);
// Whether the picture box asks for the pages' pictures.
bool PicturesTicked(const Program& program);
// The spur page's drawing of the member built: the internal gear's for the
// gear of an internal set, else the external one's.
void ShowSpurDrawing(Program& program);
// Copies the spur page's values onto its drawing and switches between the
// drawing and the mesh preview.
void UpdateGearPicture(Program& program);
// Puts the spline drawing that fits the pressure angle and the fit into the
// spline page's picture.
void ChangeSplinePicture(Program& program);
// Shows or hides the picture frames and sets the heights of the tab control,
// the background frame and the window.
void DropDownForm(Program& program);
// The picture box was ticked or cleared.
void chkShowPicture_Click(Program& program);

}  // namespace rovindel
