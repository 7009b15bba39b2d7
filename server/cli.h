#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace server {

/// The command line of `parking-server`: serve (the default) or a data subcommand. Returns the exit code.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server
