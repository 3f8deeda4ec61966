#pragma once
// A play script: one step per line, words split on spaces, "double quotes"
// around a word with spaces (\" \\ \n inside), '#' starts a comment line.
//
// A tap reaches only what a player could tap: shown, on the screen, enabled
// and on top at its middle; otherwise the step fails naming what covers it.
//
//   click <widget name, path or caption>
//   hold <widget> [<seconds>, default 2]   a long press, then the finger up
//   link <link id>                         a tap on a shown text's link ("1001", "guildlink달빛")
//   type <input name or path> <text>
//   slide <slider> <value>                 drags a slider to the value
//   scroll <scroll view> top|bottom|<0..1> (1 is the top)
//   scroll page <pixels>                   the page of a screen taller than the window
//   back
//   wait <game seconds>
//   frames <count>
//   wait_for <text> [<max seconds of frames>, default 10]
//   wait_for scene|widget <name> [<max seconds>]
//   wait_for reply <call> <text> [<max seconds>]   a read of the player's own
//                                 (a call without parameters) answers with the text
//   expect text <text>            the screen shows it (tags dropped; inputs too)
//   expect exact_text <text>      one shown text reads exactly so
//   expect no_text <text>
//   expect never <widget> <text> [<seconds>]   no text under the widget, scrolled
//                                 into view or not, holds it, now and for the seconds of frames
//   expect active|inactive|interactable|disabled <widget>
//   expect value <widget> <text>  input text, text, "on"/"off", slider value
//   expect value <widget> <op> <number>   op: > >= < <= == !=; the first number in the value
//   expect scene <name>
//   expect quit                   the game asked to quit
//   dump                          prints the screen
//
// A game whose news comes from other processes (a game server) counts the
// limits of wait_for and expect never in real seconds, stepping its frames at
// the frame rate meanwhile.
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
