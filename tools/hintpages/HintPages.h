#pragma once
// Turns a chapter's walkthrough file (the same script the playthrough tests replay) into the hint
// page players open from the walkthrough screen, so a hint can never disagree with a solution
// that is known to work.
//
// Authors can put the player's words beside the steps with comment lines, which the replay
// ignores:
//
//   # say: Open the hammer close-up and pick up the hammer.
//   tap closeup_btn_1
//   tap CloseupRoom1_1/hammer
//   wait 1
//
//   tap closeup_btn_2            # say: Look at the loose stone.
//
// A "# say:" line stands for the steps after it, up to the next "# say:" line or blank line. A
// "# say:" after a step stands for that step alone. A say with no step under it is still shown
// (a closing remark, a clue worth noticing); an empty "# say:" keeps the steps under it off the
// page (getting from the title screen into the chapter, say). Every step outside a say is written out from the
// step itself; waits and checks are left out, and a step repeated in a row is said once with its
// count ("Tap the dial 3 times.").
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace travelume::hints {

// A walkthrough line the replay would refuse; names the line.
class WalkthroughError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The chapter's steps in plain words, in order. `name` names the file in errors.
std::vector<std::string> hintSteps(std::istream& walkthrough, const std::string& name = "walkthrough");

// One replay step in the player's words ("" for steps a player does not do: waits, checks).
std::string describeStep(const std::string& verb, const std::vector<std::string>& args);

// The page of chapter `chapter` (1-based) with landmark `landmark`.
std::string hintPage(int chapter, const std::string& landmark, const std::vector<std::string>& steps);
// The page of a chapter whose walkthrough has not been written yet.
std::string missingPage(int chapter, const std::string& landmark);

// "&", "<", ">", quotes made safe for HTML text and attributes.
std::string escapeHtml(const std::string& text);

}  // namespace travelume::hints
