/*
 * Defines the GL function pointers, null at first, and fills them by name from the context SDL has
 * current, reporting whether the required ones were all found.
 */
#include "platform/render/gl_api.h"

#include <SDL.h>

#include <string>

#include "platform/engine/log.h"

namespace render {

#define PARKING_GL_DEFINE(type, name) type name = nullptr;
PARKING_GL_FUNCTIONS(PARKING_GL_DEFINE)
PARKING_GL_OPTIONAL_FUNCTIONS(PARKING_GL_DEFINE)
#undef PARKING_GL_DEFINE

bool loadGl() {
    bool complete = true;
    auto load = [&complete](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_GL_GetProcAddress(name));
        // Once complete is false later gaps stay silent, so the log names just the first missing
        // function while loading goes on.
        if (!slot && complete) {
            engine::log(std::string("OpenGL function missing: ") + name);
            complete = false;
        }
    };
#define PARKING_GL_LOAD(type, name) load(name, #name);
    PARKING_GL_FUNCTIONS(PARKING_GL_LOAD)
#undef PARKING_GL_LOAD
#define PARKING_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));
    PARKING_GL_OPTIONAL_FUNCTIONS(PARKING_GL_LOAD_OPTIONAL)
#undef PARKING_GL_LOAD_OPTIONAL
    return complete;
}

}  // namespace render
