#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/exit_ads.h"
#include "game/data/run_context.h"
#include "game/menu/menu_mode.h"
#include "game/menu/menu_page.h"
#include "game/menu/page_history.h"
#include "game/menu/vehicle_type.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/timed_notice.h"
#include "platform/engine/tween_animation.h"

namespace game {

/// The menu's controller: first-run set-up, pages and overlays with their animations and sounds, the back
/// key, coins and the player's name on every page, the exit prompt, modes, the garage purchase and the links.
class GameManager : public engine::Component, public PromotionChoice {
public:
    static constexpr std::string_view typeName = "GameManager";
    static void describe(engine::ClassBuilder<GameManager>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;
    using AnimRef = engine::Ref<engine::TweenAnimation>;
    using TextRef = engine::Ref<engine::Text>;
    using ImageRef = engine::Ref<engine::Image>;
    using AnimList = std::vector<AnimRef>;
    using ObjectList = std::vector<ObjectRef>;

    /// "Coins" written by the first-run block.
    int startingScore = 200;
    /// The exit prompt.
    ObjectRef exitMenuObj;
    /// The cash store (an offer of coins).
    ObjectRef cashStoreObj;
    /// The settings overlay.
    ObjectRef soundMenuObj;
    /// The home page.
    ObjectRef MainMenuObj;
    /// The selection page, reached from home.
    ObjectRef SelectionMenuObj;
    /// The mode page.
    ObjectRef ModeObj;
    /// The normal-mode level page.
    ObjectRef LevelPageObj;
    /// The time-mode level page.
    ObjectRef LevelPageObjTIME;
    /// The garage overlay.
    ObjectRef GarageObj;
    /// Entry animations of the home, selection, normal level, time level and mode pages.
    AnimList homeAnim, carSelAnim, levelAnim, levelAnimTIME, modeAnim;
    /// Animations of the exit prompt and of the settings overlay.
    AnimRef exitAnim, soundAnim;
    /// Animations of the garage overlay.
    AnimList GarageAnim;
    /// Animation of the cash store.
    AnimRef cashStoreAnim;
    /// The coin-balance texts ("Tcoins"): the five of the pages and the garage, and the time level page's.
    TextRef TotalCoins, ModeCoinsTxt, LevPageTxt, FreeModeCoinsTxt, GarageCoinsTxt, LevPageTxtTIME;
    /// Price tags and locks, hidden once the bus / the truck is owned.
    ObjectList tohideObjsBus2, tohideObjsTruck;
    /// Selection marks of car, bus and truck on the garage page.
    ObjectRef Sel1, Sel2, Sel3;
    /// The information overlay and its animation.
    ObjectRef InfomenuObj;
    AnimRef infoMenuAnim;
    /// The name shown as the player's.
    std::string UserName;
    /// The three texts that show the player's name.
    TextRef userTxtHome, userTxtSelection, userTxtPlayMode;
    /// The three images that show the player's picture.
    ImageRef profileIMG, profileIMG2, profileIMG3;
    /// The guest picture.
    engine::SpriteName profileSP = engine::SpriteName::None;
    /// Screen resolution requested when the menu is created.
    int xx = 1280, yy = 720;
    /// The five backgrounds of the exit prompt, one promotion each.
    ObjectRef BgImg1, BgImg2, BgImg3, BgImg4, BgImg5;
    /// The exit-ads component, looked up when the menu starts.
    engine::Ref<Exit_Ads> exitAdsObj;
    /// The version text.
    TextRef infovrTxt;
    /// A line on the home page that says why a link did not open (no network, no browser).
    TextRef noticeTxt;
    /// The page last entered.
    MenuMode HomeMode = MenuMode::MainMenu;
    /// Number (1-5) of the exit-prompt background shown last.
    int rang = 0;

    /// The store's app-details address; the app's identifier is appended.
    std::string storeAppPrefix = "market://details?id=";
    /// The maker's developer page in the store.
    std::string moreAppUrl;
    /// The privacy-policy page.
    std::string privacyUrl;
    /// Store pages of the two promoted apps.
    std::string promotedApp1Url, promotedApp2Url;

    /// Backgrounds of the exit prompt.
    static constexpr int kExitBackgrounds = 5;
    /// How long a notice stays, in unscaled seconds.
    static constexpr double kNoticeSeconds = 3.0;
    /// What a player's name reads as while nobody is signed in.
    static constexpr std::string_view kGuestName = "Welcome Guest";

    /// Home to the selection page.
    void HometoSelMenu();
    /// Selection page back to home.
    void SeltoHomeMenu();
    /// Selection page to the normal-mode level page.
    void SeltoLevelMenu();
    /// Selection page to the time-mode level page.
    void SeltoLevelMenuTIME();
    /// Selection page to the mode page.
    void SeltoModelMenu();
    /// Mode page back to the selection page.
    void ModetoSelMenu();
    /// Normal-mode level page back to the selection page.
    void LeveltoSelMenu();
    /// Time-mode level page back to the selection page.
    void LevelTIMEtoSelMenu();
    /// Opens the garage overlay.
    void GotoGarageMenu();
    /// Closes the garage overlay.
    void GaragetoBackMenu();
    /// Opens or closes the settings overlay.
    void OptionMenu();
    /// Opens or closes the information overlay.
    void InfoMenu();
    /// Opens the cash store.
    void CashStoreShow();
    /// Closes the cash store.
    void CashStoreHide();
    /// Opens the exit prompt with a freshly drawn background.
    void ExitMenu();
    /// Closes the exit prompt.
    void cancelMenu();
    /// Back sound, then ends the program.
    void quietgame();
    /// Shows one of the five exit-prompt backgrounds at random.
    void SetExitAds();
    /// Stores the game mode (1 normal, 2 time, 3 free).
    void SetMode(int mode);
    /// Starts free mode in environment 1, 2 or 3.
    void FreeMode(int weather);
    /// Loads the scene with that build index at once.
    void LoadLevel(int index);
    /// Chooses or buys the car (0), bus (1) or truck (2) of the garage page.
    void VehicleSel(int index);
    /// Opens this app's store page.
    void RateClick();
    /// Opens the maker's developer page.
    void MoreApp();
    /// Opens the privacy-policy page.
    void showPrivacyMenu();
    /// Opens the downloaded link of the promotion shown (reporting the click), or the first fixed promoted
    /// app while no promotion has been downloaded.
    void GameAds1();
    /// Opens the second promoted app.
    void GameAds2();
    /// The achievements screen, or a sign-in while signed out.
    void ShowMyAchievment();

    /// Leaves one page for another: every page operation above is one of these.
    void switchPage(const PageSwitch& change);

    void awake() override;
    void start() override;
    void update() override;
    /// `rang`: the promotion the exit prompt shows.
    int chosenPromotion() const override { return rang; }

private:
    /// One page: its panel and entry animations, the page it records, whether its entry replays its last
    /// animation, the page above it (where going back leads when the back stack does not say) and how going
    /// back from it looks.
    struct Page {
        ObjectRef GameManager::*panel;
        AnimList GameManager::*anims;
        MenuMode records;
        bool replaysLastAnim;
        MenuPage parent;
        BackWay back;
    };
    static const Page& page(MenuPage id);
    /// Goes back from one page to another the way the page table says for `from`.
    void goBack(MenuPage from, MenuPage to);
    /// The back key on a page: back to the page that led there.
    void backFromPage(MenuPage shown);
    void openLevelPage(GameMode mode);
    void closeLevelPage(GameMode mode);
    Preferences prefs() const { return context(engine()).prefs(); }
    static void describeOperations(engine::ClassBuilder<GameManager>& c);
    static void describeFields(engine::ClassBuilder<GameManager>& c);
    static void leave(const AnimList& anims, const ObjectRef& panel);
    static void enter(const ObjectRef& panel, const AnimList& anims);
    void answerBackKey();
    void showCoins();
    void showName(const std::string& name);
    void signIn();
    void onSignedIn();
    void showSelectionMarks();
    void buyOrChoose(VehicleType vehicle, int price, const ObjectList& tags);
    void openLink(const std::string& url);
    void showExitBackground(int number);
    void showNotice(const std::string& text);

    /// The pages that led to the one showing; the back key follows it.
    PageHistory history_;
    /// The page the garage was opened over, shown again when it closes.
    ObjectRef pageUnderGarage_;
    /// Unscaled time at which the notice goes away.
    engine::TimedNotice notice_;
};

}  // namespace game
