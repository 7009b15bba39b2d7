#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui.h"

namespace game {

class Sprite_Saver;

/// What the exit-ads component asks the menu controller: the number (1 to 5) of the promotion the exit
/// prompt shows; another number when none has been drawn.
class PromotionChoice {
public:
    virtual ~PromotionChoice() = default;
    virtual int chosenPromotion() const = 0;
};

/// The exit prompt's promotions: each menu visit reports the device to the promotion server; until this run's
/// pictures are there it also asks for the campaign and downloads the five pictures into the promotion cache;
/// a tap on a promotion is reported as a click.
class Exit_Ads : public engine::Component {
public:
    static constexpr std::string_view typeName = "Exit_Ads";
    static void describe(engine::ClassBuilder<Exit_Ads>& c);
    static constexpr int kPromotions = 5;

    /// The promotion server's user-data, campaign and click-count endpoints.
    std::string phpURLUserData, UrlGetCampaign, UrlGetClickCount;
    /// This game's identifier at the promotion server.
    std::string gameid;
    /// The key the user-data request carries.
    std::string apiKey;
    /// The promotions' identifiers, picture URLs and store links, each wrapped in one character at either
    /// end (a quotation mark), unwrapped once a visit before use; an empty one is skipped.
    std::string Creativeid_1, Creativeid_2, Creativeid_3, Creativeid_4, Creativeid_5;
    std::string imageurl1, imageurl2, imageurl3, imageurl4, imageurl5;
    std::string imageLinkUrl1, imageLinkUrl2, imageLinkUrl3, imageLinkUrl4, imageLinkUrl5;
    /// The exit prompt's five pictures.
    engine::Ref<engine::Image> adsImg1, adsImg2, adsImg3, adsImg4, adsImg5;
    /// The menu controller, found when the scene starts; its drawn promotion picks the creative a click
    /// reports.
    engine::Ref<engine::Component> gamemanagerObj;

    /// Where this visit is: "reporting the device", "asking for the campaign", "downloading pictures",
    /// "pictures shown", "campaign failed".
    std::string state = "reporting the device";

    /// Reports a tap on the promotion the menu controller has drawn.
    void GetClickCount();

    void start() override;

private:
    engine::Routine visit();
    engine::Routine campaignStep();
    engine::Routine downloadPicture(int number, std::string url);
    engine::Routine reportClick();
    void unwrapSettings();
    void show(int number, const std::shared_ptr<const engine::Sprite>& picture);
    Sprite_Saver* cache() const;

    bool unwrapped_ = false;
    int downloading_ = 0;
};

}  // namespace game
