#pragma once

// One command of solvane-cli: `solvane-cli NAME ARGS...` runs it with ARGS.
// A command writes its result to standard output and everything else (notes,
// warnings, errors) to standard error, and returns the exit status.

#include <string>
#include <vector>

using CliArguments = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* summary; // one line for `solvane-cli --help`
    int (*run)(const CliArguments& arguments);
};

// Exit statuses shared by every command.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNoResult = 1; // the input was fine, the result could not be had
inline constexpr int kExitUsage = 2;    // the command line was wrong
