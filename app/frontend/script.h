#pragma once
// A play script: one step per line, words split on spaces, "double quotes"
// around a word with spaces (\" \\ \n inside), '#' starts a comment line.
//
//   click <widget name, path or caption>
//   type <input name or path> <text>
//   back
//   wait <game seconds>
//   frames <count>
//   wait_for <text> [<max seconds of frames>, default 10]
//   expect text <text>            the screen shows it (tags dropped; inputs too)
//   expect no_text <text>
//   expect active|inactive|interactable|disabled <widget>
//   expect value <widget> <text>  input text, text, "on"/"off", slider value
//   expect scene <name>
//   expect quit                   the game asked to quit
//   dump                          prints the screen
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct ScriptStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct Script {
  std::vector<ScriptStep> steps;
  // Set when the text is not a script; the steps are then empty.
  std::string error;
  int error_line = 0;
  bool Ok() const { return error.empty(); }
};

Script ParseScript(std::string_view text);

}  // namespace frontend
