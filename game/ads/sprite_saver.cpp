/*
 * Translates promotion numbers into the matching picture and link members through the slot tables
 * of the class, and registers those members with the engine.
 */
#include "game/ads/sprite_saver.h"

namespace game {

void Sprite_Saver::describe(engine::ClassBuilder<Sprite_Saver>& c) {
    c.staticField("_Instance", &Instance);
    // For n = 1 this registers "s1Link" as a field and "s1" as a computed text: the picture's
    // size, such as "512x256", or "none". The lambda copies `n` because it is called after the
    // loop has ended.
    for (int n = 1; n <= kPromotions; ++n) {
        const std::string name = "s" + std::to_string(n);
        c.field(name + "Link", kLinkSlots[static_cast<size_t>(n - 1)]);
        c.computed(name, [n](const Sprite_Saver& cache) {
            const Picture& p = cache.picture(n);
            return p ? std::to_string(p->texture->width()) + "x" + std::to_string(p->texture->height())
                     : std::string("none");
        });
    }
}
PARKING_REGISTER_CLASS(Sprite_Saver);

Sprite_Saver::Picture& Sprite_Saver::picture(int number) {
    // Numbers count from 1 and slots from 0. `at` throws for a number outside 1 to 5; 0 becomes a
    // huge unsigned index and is caught as well.
    return this->*kPictureSlots.at(static_cast<size_t>(number - 1));
}

const Sprite_Saver::Picture& Sprite_Saver::picture(int number) const {
    return this->*kPictureSlots.at(static_cast<size_t>(number - 1));
}

std::string& Sprite_Saver::link(int number) {
    return this->*kLinkSlots.at(static_cast<size_t>(number - 1));
}

const std::string& Sprite_Saver::link(int number) const {
    return this->*kLinkSlots.at(static_cast<size_t>(number - 1));
}

}  // namespace game
