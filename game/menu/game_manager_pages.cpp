/*
 * Moves the menu between pages and opens and closes its overlays. Page moves all end in
 * switchPage(), which looks both pages up in the table of page(), swaps the panels, records the
 * move and plays the sound and ads. Going back takes its sound and ads from the table row of the
 * page being left. Overlays bypass switchPage(), so they change neither HomeMode nor the page
 * history.
 */
#include <array>

#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/run_context.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/panel_steps.h"

namespace game {
namespace {

void interstitial(engine::Engine& engine) {
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
}
void clickSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::PlayButtonClickSound);
}
void backSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::playBackSound);
}

using Sound = PageSwitch::Sound;
using Ad = PageSwitch::Ad;

// The ways of going back from a page.
constexpr BackWay kBackAfterAnInterstitial{true, Sound::Back, Ad::None};
constexpr BackWay kBackWithAClick{false, Sound::Click, Ad::None};
constexpr BackWay kBackToChartboost{false, Sound::Back, Ad::Chartboost};

}  // namespace

// The page's number is the index into this table, so a new MenuPage value needs its row at the
// same position. The home row names itself as parent and has a default way back, as the back key
// opens the exit prompt there instead.
const GameManager::Page& GameManager::page(MenuPage id) {
    // In MenuPage order. The mode page does not replay its last animation on entry.
    static const std::array<Page, kMenuPageCount> pages{{
        {&GameManager::MainMenuObj, &GameManager::homeAnim, MenuMode::MainMenu, true, MenuPage::Home, {}},
        {&GameManager::SelectionMenuObj, &GameManager::carSelAnim, MenuMode::CarSelection, true,
         MenuPage::Home, kBackAfterAnInterstitial},
        {&GameManager::ModeObj, &GameManager::modeAnim, MenuMode::ModeSelection, false, MenuPage::Selection,
         kBackWithAClick},
        {&GameManager::LevelPageObj, &GameManager::levelAnim, MenuMode::LevelSelection, true,
         MenuPage::Selection, kBackToChartboost},
        {&GameManager::LevelPageObjTIME, &GameManager::levelAnimTIME, MenuMode::LevelSelection, true,
         MenuPage::Selection, kBackToChartboost},
    }};
    return pages[static_cast<size_t>(id)];
}

// The page being left decides how going back looks, not the destination: leaving the mode page
// clicks, while leaving a level page plays the back sound and then asks Chartboost for an ad.
void GameManager::goBack(MenuPage from, MenuPage to) {
    const BackWay& way = page(from).back;
    switchPage({from, to, way.interstitialFirst, way.sound, way.adAfter});
}

void GameManager::backFromPage(MenuPage shown) {
    // The table's parent is the fallback when the history has no entry for the page, so the back
    // key always has a destination.
    goBack(shown, history_.cameFrom(shown).value_or(page(shown).parent));
}

void GameManager::leave(const AnimList& anims, const ObjectRef& panel) {
    panels::playBackwards(anims);
    panels::setActive(panel, false);
}

void GameManager::enter(const ObjectRef& panel, const AnimList& anims) {
    // The panel is switched on first, so the animations restart on a panel that is already
    // showing.
    panels::setActive(panel, true);
    panels::restart(anims);
}

void GameManager::switchPage(const PageSwitch& change) {
    // This comes before any panel changes; the ad in adAfter is asked for at the very end, once
    // the new page is up.
    if (change.interstitialFirst) interstitial(engine());
    const Page& from = page(change.from);
    const Page& to = page(change.to);
    leave(this->*from.anims, this->*from.panel);
    const AnimList& anims = this->*to.anims;
    // For a page that does not replay its last animation, a list of three restarts the first two.
    // The empty test comes first because end() - 1 is not valid on an empty list.
    enter(this->*to.panel,
          to.replaysLastAnim || anims.empty() ? anims : AnimList(anims.begin(), anims.end() - 1));
    HomeMode = to.records;
    // The back key relies on this record, so a page change made without switchPage() would leave
    // it following an outdated trail.
    history_.moved(change.from, change.to);
    change.sound == Sound::Back ? backSound(engine()) : clickSound(engine());
    if (change.adAfter == Ad::Play) callInstance(engine(), &adMobManager::ShowInterAdPlay);
    if (change.adAfter == Ad::Chartboost) callInstance(engine(), &chart_Ads::ShowAds);
}

void GameManager::openLevelPage(GameMode mode) {
    switchPage({MenuPage::Selection, levelPage(mode)});
}

void GameManager::closeLevelPage(GameMode mode) {
    goBack(levelPage(mode), MenuPage::Selection);
}

void GameManager::HometoSelMenu() {
    // Spelled out here rather than in the table, which describes only the ways back.
    switchPage({MenuPage::Home, MenuPage::Selection, true, Sound::Click, Ad::Play});
}

void GameManager::SeltoHomeMenu() {
    goBack(MenuPage::Selection, MenuPage::Home);
}

void GameManager::SeltoLevelMenu() {
    openLevelPage(NormalMode);
}

void GameManager::SeltoLevelMenuTIME() {
    openLevelPage(TimeMode);
}

void GameManager::SeltoModelMenu() {
    switchPage({MenuPage::Selection, MenuPage::Mode});
}

void GameManager::ModetoSelMenu() {
    goBack(MenuPage::Mode, MenuPage::Selection);
}

void GameManager::LeveltoSelMenu() {
    closeLevelPage(NormalMode);
}

void GameManager::LevelTIMEtoSelMenu() {
    closeLevelPage(TimeMode);
}

void GameManager::GotoGarageMenu() {
    interstitial(engine());
    // The garage is drawn alone: the page it opens over is put away until it closes.
    for (const ObjectRef* page :
         {&MainMenuObj, &SelectionMenuObj, &ModeObj, &LevelPageObj, &LevelPageObjTIME})
        if (panels::isActive(*page)) {
            // Remembered so that GaragetoBackMenu() can show the same page again; the history is
            // not used, as the garage is no page.
            pageUnderGarage_ = *page;
            panels::setActive(*page, false);
        }
    enter(GarageObj, GarageAnim);
    clickSound(engine());
}

// VehicleSel() also ends here after a purchase or a choice, so the interstitial and the back sound
// belong to those paths too.
void GameManager::GaragetoBackMenu() {
    interstitial(engine());
    leave(GarageAnim, GarageObj);
    panels::setActive(pageUnderGarage_, true);
    // Forgotten once shown, so the next opening starts with no remembered page.
    pageUnderGarage_ = {};
    backSound(engine());
}

void GameManager::OptionMenu() {
    interstitial(engine());
    // Without a settings panel the toggle is skipped, but the interstitial and the click still
    // happen.
    if (soundMenuObj) {
        if (soundMenuObj->activeSelf())
            leave({soundAnim}, soundMenuObj);
        else
            enter(soundMenuObj, {soundAnim});
    }
    clickSound(engine());
}

void GameManager::InfoMenu() {
    if (!InfomenuObj) return;
    if (InfomenuObj->activeSelf())
        leave({infoMenuAnim}, InfomenuObj);
    else
        enter(InfomenuObj, {infoMenuAnim});
}

// Nothing underneath is hidden, so when buyOrChoose() opens the store over the garage, closing it
// leads back there.
void GameManager::CashStoreShow() {
    enter(cashStoreObj, {cashStoreAnim});
    clickSound(engine());
}

void GameManager::CashStoreHide() {
    leave({cashStoreAnim}, cashStoreObj);
    backSound(engine());
}

void GameManager::ExitMenu() {
    interstitial(engine());
    if (exitMenuObj) {
        // The background is chosen before the panel appears, so the previous one is not seen
        // first.
        SetExitAds();
        enter(exitMenuObj, {exitAnim});
        panels::setActive(MainMenuObj, false);
    }
    clickSound(engine());
}

void GameManager::cancelMenu() {
    if (exitMenuObj) {
        leave({exitAnim}, exitMenuObj);
        // The prompt hid the home page when it opened, so closing it has to bring that page back.
        panels::setActive(MainMenuObj, true);
    }
    backSound(engine());
    callInstance(engine(), &UnityVideoAds::ShowRewardedVideo);
}

}  // namespace game
