#include "platform/render/gl_api.h"

#include <SDL.h>

#include <string>

#include "platform/engine/log.h"

namespace render {

#define PARKING_GL_DEFINE(type, name) type name = nullptr;
PARKING_GL_FUNCTIONS(PARKING_GL_DEFINE)
#undef PARKING_GL_DEFINE
PFNGLRELEASESHADERCOMPILERPROC glReleaseShaderCompiler = nullptr;

bool loadGl() {
    bool complete = true;
    auto load = [&complete](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_GL_GetProcAddress(name));
        if (!slot && complete) {
            engine::log(std::string("OpenGL function missing: ") + name);
            complete = false;
        }
    };
#define PARKING_GL_LOAD(type, name) load(name, #name);
    PARKING_GL_FUNCTIONS(PARKING_GL_LOAD)
#undef PARKING_GL_LOAD
    glReleaseShaderCompiler =
        reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    return complete;
}

}  // namespace render
