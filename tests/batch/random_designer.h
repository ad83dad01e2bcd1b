// A designer at the window, at random: seeded sequences of what a designer
// does on every page (lists chosen, numbers typed with more digits than the
// page shows or at a table's bounds in either unit, boxes clicked into and
// left, members switched, boxes ticked, the information, backlash,
// modification and options windows worked and closed each way, the unit
// changed, the design saved and opened, its part linked and updated), and
// what must hold after each: one design is one part, whether the window
// builds it, the file it saved opened in a fresh program builds it, or
// `rovindel build` builds that file.
//
// Each step is kept concrete enough to be done again: a sequence replays
// without its seed, and a failing one is cut down to the fewest steps that
// still fail the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rovindel::testing {

// What a step does.
enum class Act {
  kOpen,          // File > Open of the example `text`
  kPage,          // the tab of page `number`
  kUnits,         // Units > item `number`
  kType,          // `text` typed into the box `control`, which is left as `leave` says
  kClickInOut,    // into the box `control` and out again, nothing typed
  kChoose,        // the item `text` of the list `control`
  kClick,         // the check box, option, button or menu item `control`; a window it opens is worked as `inside` says
  kSpin,          // the up-down arrows `control`, up where `number` is 1
  kSaveOpen,      // File > Save into a new file, then File > Open of that file
  kCreateLink,    // Create, then Tools > Link to Active Part
  kUpdate,        // Tools > Update Linked Part
  kModification,  // the addendum modification window, which no control of the page opens, worked as `inside` says
};

// How a typed box is left: Enter, the Tab key, a click on the page's tabs,
// or not at all (whatever the next step does takes it from there); or Enter
// and then a click on the page's tabs, which takes nothing more from it.
enum class Leave { kEnter, kTab, kClickAway, kStay, kEnterAndAway };

// How a window is closed; Apply where it has the button, then OK or Cancel.
enum class CloseBy { kOk, kCancel, kApplyOk, kApplyCancel };

// What is done in a window a step opens: on its tab `page` (the options
// window's), `text` typed into or chosen in its control `control`, or the
// control clicked; nothing where `control` is empty. Then it is closed.
struct Inside {
  int page = -1;
  std::string control;
  std::string text;
  Leave leave = Leave::kEnter;
  CloseBy close = CloseBy::kOk;
};

struct Step {
  Act act = Act::kPage;
  std::string control;
  std::string text;
  int number = 0;
  Leave leave = Leave::kEnter;
  Inside inside{};
  // The answer to every question the step meets: Yes, or No.
  bool yes = false;
};

struct Sequence {
  // "RV Units" of the session the window starts in: " 0" millimetres, " 3" inches.
  std::string unit = " 3";
  std::vector<Step> steps;
};

// Readable, one line a step, and as a table's row of C++.
std::string Describe(const Step& step);
std::string AsCode(const Sequence& sequence);

// A way the paths of one design parted: `key` names the fault without the
// numbers of the one sequence, so that the same fault met again is known;
// `detail` says all.
struct Fault {
  std::string key;
  std::string detail;
};

struct Checks {
  // The solids' volumes and extents compared too, not only the designs,
  // the files, the features and the property sets.
  bool solids = false;
};

struct Outcome {
  std::vector<Fault> faults;
  // Each message the walk met, without its numbers, and how often.
  std::map<std::string, int> messages;
};

// Walks `sequence` in a window of its own in `folder`, then checks the one
// part. Where `seed` is given, the seed makes the sequence up as the walk
// goes (its unit, its length and each step) and puts it in `sequence`;
// otherwise its steps are done again.
Outcome Walk(Sequence& sequence, const Checks& checks, const std::filesystem::path& folder,
             const uint64_t* seed = nullptr);

// The sequence cut down, by delta debugging over its steps, to the fewest
// steps that still meet the fault of `key`.
Sequence Shrink(const Sequence& failing, const std::string& key, const Checks& checks,
                const std::filesystem::path& folder);

}  // namespace rovindel::testing
