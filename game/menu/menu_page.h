#pragma once

#include <cstddef>

#include "game/data/preference_keys.h"

namespace game {

/// The menu's pages; one shows at a time, the overlays (garage, settings, information, cash store, exit
/// prompt) open above them.
enum class MenuPage { Home, Selection, Mode, NormalLevels, TimeLevels };
inline constexpr size_t kMenuPageCount = 5;

/// The level page of a level mode: the two level pages are one kind of page, one per mode.
inline MenuPage levelPage(GameMode mode) {
    return mode == TimeMode ? MenuPage::TimeLevels : MenuPage::NormalLevels;
}

/// What a page switch does besides swapping the pages.
struct PageSwitch {
    enum class Sound { Click, Back };
    enum class Ad { None, Play, Chartboost };
    MenuPage from;
    MenuPage to;
    /// An interstitial is asked for before the pages change.
    bool interstitialFirst = false;
    Sound sound = Sound::Click;
    /// The placement asked for once the new page shows.
    Ad adAfter = Ad::None;
};

/// How going back from a page looks: whether an interstitial comes first, the sound, the placement after.
struct BackWay {
    bool interstitialFirst = false;
    PageSwitch::Sound sound = PageSwitch::Sound::Back;
    PageSwitch::Ad adAfter = PageSwitch::Ad::None;
};

}  // namespace game
