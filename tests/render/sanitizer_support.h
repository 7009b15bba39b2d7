#pragma once

namespace rendertest {

/// Keeps every shared library loaded now (the GL driver and what it pulled in) mapped until the process
/// ends, so a leak report at exit can still name them and the known driver leaks below are recognised.
void keepLoadedLibraries();

}  // namespace rendertest
