/*
 * Declares the run functions under one signature, arguments and streams in and an int out, so that
 * a table can hold them and call them alike; RunCheck returns its exit status this way.
 */
#pragma once

#include <string>
#include <vector>

#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// The run functions of the commands in the table.
int RunPdf(const std::vector<std::string>& arguments, CommandStreams& streams);
int RunHtml(const std::vector<std::string>& arguments, CommandStreams& streams);
int RunText(const std::vector<std::string>& arguments, CommandStreams& streams);
int RunAdd(const std::vector<std::string>& arguments, CommandStreams& streams);
int RunList(const std::vector<std::string>& arguments, CommandStreams& streams);
int RunCheck(const std::vector<std::string>& arguments, CommandStreams& streams);

}  // namespace glimwork::glimbook
