/*
 * Passes the arguments after the program name to runCommandLine and exits with its code.
 */
#include <iostream>

#include "server/cli.h"

int main(int argc, char** argv) {
    return server::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
