// The row labels of the data tables and the names of the spline fits, built
// once per load of the main window.
#pragma once

namespace rovindel {

class Program;

// Builds the ten label lists and the spline fit names, and clears every
// standard-list flag so each page's lists are filled afresh on its next visit.
void LoadDataTableLabels(Program& program);

}  // namespace rovindel
