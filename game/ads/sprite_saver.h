#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/texture.h"

namespace game {

/// The promotion cache: the exit prompt's five downloaded pictures and their store links, kept for the whole
/// run. The first one made survives scene loads; a later copy removes itself at once.
class Sprite_Saver : public SingleInstance<Sprite_Saver> {
public:
    static constexpr std::string_view typeName = "Sprite_Saver";
    static void describe(engine::ClassBuilder<Sprite_Saver>& c);

    using Picture = std::shared_ptr<const engine::Sprite>;
    static constexpr int kPromotions = 5;

    /// The downloaded pictures, empty until downloaded; `s1` set means this run's pictures are there.
    Picture s1, s2, s3, s4, s5;
    /// The store links, empty until the campaign request has succeeded.
    std::string s1Link, s2Link, s3Link, s4Link, s5Link;

    /// Picture and link slot of promotion `number` (1 to 5).
    Picture& picture(int number);
    const Picture& picture(int number) const;
    std::string& link(int number);
    const std::string& link(int number) const;

    static constexpr std::array<Picture Sprite_Saver::*, kPromotions> kPictureSlots{
        &Sprite_Saver::s1, &Sprite_Saver::s2, &Sprite_Saver::s3, &Sprite_Saver::s4, &Sprite_Saver::s5};
    static constexpr std::array<std::string Sprite_Saver::*, kPromotions> kLinkSlots{
        &Sprite_Saver::s1Link, &Sprite_Saver::s2Link, &Sprite_Saver::s3Link, &Sprite_Saver::s4Link,
        &Sprite_Saver::s5Link};
};

}  // namespace game
