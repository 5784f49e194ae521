// The command line of a scenario runner:
//   kelvaro-script FILE.scn [--home DIR] [--keep] [--server ADDRESS|@FILE]
// Runs the script on a fresh App in a new temporary folder (removed
// afterwards unless --keep) or in DIR. With --server the shop's database is
// a new one on that database server (ADDRESS names a database there the
// runner connects to, to make and drop it; @FILE: the address is FILE's
// first line), dropped at the end. Exit 0 when every command and check
// held; 1 with "FILE:LINE: message" on the error stream at the first that
// did not (syntax errors included); 2 for a bad command line or an
// unreadable file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/script/script_program.h"

namespace kelvaro::script {

constexpr int kScriptFailed = 1;
constexpr int kBadCommandLine = 2;

int runScriptProgram(const std::vector<std::string>& args, const ScriptProgram& program, std::ostream& out,
                     std::ostream& err);
int runScriptProgram(int argc, char** argv, const ScriptProgram& program);

}  // namespace kelvaro::script
