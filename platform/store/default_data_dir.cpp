/*
 * Places the default data folder by the XDG convention for user data.
 */
#include "platform/engine/user_folders.h"
#include "platform/store/preference_store.h"

namespace store {

std::filesystem::path defaultDataDir() {
    return engine::userFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace store
