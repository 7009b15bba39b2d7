#include "tests/render/sanitizer_support.h"

#include <dlfcn.h>
#include <link.h>

namespace rendertest {

void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace rendertest

// What the desktop bus, Mesa's software driver and its compiler keep until the process ends. The leak checker
// of the sanitizer build reads this list; our own code is not in it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n";
}
