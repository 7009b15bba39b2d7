/*
 * Counts the live sessions and calls SDL_Quit when the count falls to zero.
 */
#include "platform/render/sdl_session.h"

#include <SDL.h>

namespace render {
namespace {
int g_holders = 0;
}

SdlSession::SdlSession() {
    ++g_holders;
}

SdlSession::~SdlSession() {
    if (--g_holders == 0) SDL_Quit();
}

}  // namespace render
