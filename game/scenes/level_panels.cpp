#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/level/failure_reason.h"
#include "game/level/unity_ads_example.h"
#include "game/scenes/level_hud.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"

namespace game::levels {
namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteName;
using engine::ui::Place;
namespace ui = engine::ui;

const Color kBackdrop{0, 0, 0, 0.6f};
const Color kBox = Color::hex(0x1f3a5f);
const Color kTitle = Color::hex(0xffd23f);
const Color kCaption = Color::hex(0xd7e3f0);
const Color kShine{1.0f, 0.82f, 0.25f, 0.18f};
const Color kDarkCaption = Color::hex(0x1f2a3a);
// The rewarded offers stand out in gold.
const Color kOffer = Color::hex(0xffcc33);

/// A full-screen backdrop that takes the clicks, with a box in the middle (lowered by `drop`); returns it.
GameObject* panel(const char* name, const char* boxName, GameObject* canvas, engine::Vec2 boxSize,
                  const char* title, float drop = 0) {
    GameObject* root = &ui::image(name, canvas, {}, SpriteName::Panel, kBackdrop)->gameObject();
    ui::stretch(root);
    root->setActive(false);
    GameObject* box =
        &ui::image(boxName, root, {{0.5f, 0.5f}, {0, -drop}, boxSize}, SpriteName::Panel, kBox)->gameObject();
    engine::Text* heading =
        ui::text("Title", box, {{0.5f, 1}, {0, -24}, {boxSize.x - 40, 60}}, title, 44, kTitle);
    heading->bold = true;
    return box;
}

/// The box grows out of nothing when its panel opens.
engine::TweenAnimation* popIn(GameObject* box) {
    auto* anim = box->addComponent<engine::TweenAnimation>();
    anim->kind = engine::TweenKind::Scale;
    anim->from = {0.2f, 0.2f, 1};
    anim->to = {1, 1, 1};
    anim->duration = 0.25f;
    return anim;
}

/// A light button; its caption is dark, so it reads on the light face.
engine::Button* lightButton(const char* name, GameObject* box, Place place, const char* caption) {
    engine::Button* button = ui::button(name, box, place, SpriteName::Button, caption);
    if (engine::GameObject* label = button->gameObject().findChild("Text"))
        label->getComponent<engine::Text>()->color = kDarkCaption;
    return button;
}

engine::Button* wideButton(const char* name, GameObject* box, float y, const char* caption) {
    return lightButton(name, box, {{0.5f, 1}, {0, y}, {360, 72}}, caption);
}

engine::Text* caption(const char* name, GameObject* box, Place place, const char* text) {
    return ui::text(name, box, place, text, 28, kCaption, engine::TextAlign::Left);
}

void buildPause(LevelHud& hud, GameObject* canvas) {
    // Lowered a little, so that at the shortest window (720 high) it clears the clock at the top of the view.
    GameObject* box = panel("PausePanel", "PauseBox", canvas, {520, 500}, "PAUSED", 16);
    hud.pause.root = box->parent();
    hud.pause.anim = popIn(box);
    hud.pause.resume = wideButton("ResumeButton", box, -110, "RESUME");
    hud.pause.retry = wideButton("PauseRetryButton", box, -200, "RETRY");
    hud.pause.settings = wideButton("PauseSettingsButton", box, -290, "SETTINGS");
    hud.pause.home = wideButton("PauseHomeButton", box, -380, "HOME");
}

/// Two buttons in one place: the one showing says what pressing it does, and hands over to its twin.
void togglePair(GameObject* box, float y, const char* label, const char* offName, const char* onName,
                engine::SpriteName onSprite, engine::SpriteName offSprite, bool isOff,
                engine::Ref<engine::Button>& off, engine::Ref<engine::Button>& on) {
    caption("Caption", box, {{0, 1}, {40, y}, {260, 72}}, label);
    Place place{{1, 1}, {-60, y}, {100, 72}};
    off = ui::button(offName, box, place, onSprite);
    on = ui::button(onName, box, place, offSprite);
    off->gameObject().setActive(!isOff);
    on->gameObject().setActive(isOff);
    engine::Ref<engine::Button> offRef = off, onRef = on;
    off->addListener([offRef, onRef] {
        offRef->gameObject().setActive(false);
        onRef->gameObject().setActive(true);
    });
    on->addListener([offRef, onRef] {
        onRef->gameObject().setActive(false);
        offRef->gameObject().setActive(true);
    });
}

void buildSettings(LevelHud& hud, GameObject* canvas) {
    const Preferences prefs = context(canvas->engine()).prefs();
    GameObject* box = panel("SettingsPanel", "SettingsBox", canvas, {600, 400}, "SETTINGS");
    SettingsPanel& s = hud.settings;
    s.root = box->parent();
    s.anim = popIn(box);
    togglePair(box, -110, "MUSIC", "MusicOffButton", "MusicOnButton", SpriteName::MusicOn,
               SpriteName::MusicOff, prefs.get(keys::GMusic), s.musicOff, s.musicOn);
    togglePair(box, -200, "VEHICLE SOUND", "VehicleSoundOffButton", "VehicleSoundOnButton",
               SpriteName::SoundOn, SpriteName::SoundOff, prefs.get(keys::VSound), s.vehicleSoundOff,
               s.vehicleSoundOn);
    caption("Caption", box, {{0, 1}, {40, -290}, {260, 72}}, "CONTROLS");
    s.controls = ui::button("ControlsButton", box, {{1, 1}, {-60, -290}, {220, 72}}, SpriteName::Button);
    s.controlsCaption = ui::text("Text", &s.controls->gameObject(), {}, "", 26, kDarkCaption);
    ui::stretch(&s.controlsCaption->gameObject());
    s.close = ui::button("SettingsCloseButton", box, {{1, 1}, {-16, -16}, {64, 64}}, SpriteName::Close);
}

/// A row of three stars of which `filled` are lit.
GameObject* starRow(const char* name, GameObject* box, int filled) {
    GameObject* row = ui::widget(name, box, {{0.5f, 1}, {0, -84}, {300, 90}});
    for (int i = 0; i < 3; ++i) {
        bool lit = i < filled;
        ui::image(lit ? "Star" : "EmptyStar", row,
                  {{0.5f, 0.5f}, {(i - 1) * 100.0f, i == 1 ? 10.0f : 0}, {84, 84}},
                  lit ? SpriteName::Star : SpriteName::StarEmpty, lit ? kTitle : Color{1, 1, 1, 0.5f})
            ->raycastTarget = false;
    }
    return row;
}

engine::Text* value(const char* name, GameObject* box, float x, float y) {
    return ui::text(name, box, {{0, 1}, {x, y}, {190, 44}}, "", 30, engine::colors::white,
                    engine::TextAlign::Right);
}

// From one result line (or bonus line) to the next.
const float kLineStep = 52;

/// Where the level-complete panel's parts go. Normal mode has the stars over the result lines and the bonus
/// summary beside them; time mode has neither, so its box holds the lines alone, under the title. The box
/// sits below the middle by `drop`, so that at the shortest window (720 high) it clears the stage label and
/// the clock at the top of the view.
struct CompleteLayout {
    engine::Vec2 box;
    float left, top;  // of the first result line's caption, from the box's top left
    float drop;
};

CompleteLayout completeLayout(int mode) {
    if (mode == NormalMode) return {{820, 584}, 40, -190, 56};
    return {{500, 550}, 55, -110, 40};
}

void buildResultLines(CompletePanel& c, GameObject* box, const CompleteLayout& layout) {
    const float left = layout.left, valueX = left + 200;
    auto y = [&layout](int line) { return layout.top - kLineStep * line; };
    c.distanceCaption = caption("DistanceCaption", box, {{0, 1}, {left, y(0)}, {200, 44}}, "DISTANCE");
    c.travelTimeCaption = caption("TravelTimeCaption", box, {{0, 1}, {left, y(0)}, {200, 44}}, "TIME");
    c.distanceValue = value("DistanceValue", box, valueX, y(0));
    c.damageCaption = caption("DamageCaption", box, {{0, 1}, {left, y(1)}, {200, 44}}, "DAMAGE");
    c.timeBonusCaption = caption("TimeBonusCaption", box, {{0, 1}, {left, y(1)}, {200, 44}}, "TIME BONUS");
    c.damageValue = value("DamageValue", box, valueX, y(1));
    caption("RewardCaption", box, {{0, 1}, {left, y(2)}, {200, 44}}, "REWARD");
    c.rewardValue = value("RewardValue", box, valueX, y(2));
    caption("TotalCaption", box, {{0, 1}, {left, y(3)}, {200, 44}}, "TOTAL");
    c.totalValue = value("TotalValue", box, valueX, y(3));
    // The vehicle list's balance, paid as well; the lines above are cash ($).
    caption("CoinsCaption", box, {{0, 1}, {left, y(4)}, {200, 44}}, "COINS");
    c.coinsValue = value("CoinsValue", box, valueX, y(4));
    c.coinsValue->color = kTitle;
}

void buildBonusSummary(CompletePanel& c, GameObject* box, bool shown) {
    GameObject* column = ui::widget("BonusSummary", box, {{1, 1}, {-30, -180}, {330, 240}});
    column->setActive(shown);
    const char* captions[] = {"STAR BONUS", "TOP TIME BONUS", "STAGE BONUS", "BONUS TOTAL"};
    const char* names[] = {"StarBonusValue", "TopTimeBonusValue", "StageBonusValue", "BonusTotalValue"};
    for (int i = 0; i < 4; ++i) {
        float y = -10.0f - kLineStep * i;
        ui::text("Caption", column, {{0, 1}, {0, y}, {210, 44}}, captions[i], 24, kCaption,
                 engine::TextAlign::Left);
        c.bonusLines[i] = ui::text(names[i], column, {{1, 1}, {0, y}, {120, 44}}, "$ 0", 28,
                                   engine::colors::white, engine::TextAlign::Right);
    }
}

/// The stars of a normal-mode finish: the empty row always, the row earned over it, and a shine behind them
/// that goes out for a finish without stars. Time mode earns no stars and shows none.
void buildStars(CompletePanel& c, GameObject* box, int mode) {
    GameObject* stars = ui::widget("StarRows", box, {});
    ui::stretch(stars);
    stars->setActive(mode == NormalMode);
    engine::Image* shine =
        ui::image("StarsShine", stars, {{0.5f, 1}, {0, -80}, {360, 100}}, SpriteName::Panel, kShine);
    shine->raycastTarget = false;
    c.stars[3] = &shine->gameObject();
    starRow("StarsEmpty", stars, 0);
    c.stars[0] = starRow("Stars3", stars, 3);
    c.stars[1] = starRow("Stars2", stars, 2);
    c.stars[2] = starRow("Stars1", stars, 1);
    for (int i = 0; i < 3; ++i) c.stars[i]->setActive(false);
}

void buildComplete(LevelHud& hud, GameObject* canvas, int mode) {
    const CompleteLayout layout = completeLayout(mode);
    GameObject* box =
        panel("LevelCompletePanel", "CompleteBox", canvas, layout.box, "LEVEL COMPLETE", layout.drop);
    CompletePanel& c = hud.complete;
    c.root = box->parent();
    buildStars(c, box, mode);
    buildResultLines(c, box, layout);
    buildBonusSummary(c, box, mode == NormalMode);
    auto round = [box](const char* name, float x, engine::SpriteName sprite) {
        return ui::button(name, box, {{0.5f, 0}, {x, 24}, {110, 110}}, sprite);
    };
    c.home = round("HomeButton", -160, SpriteName::Home);
    c.retry = round("RetryButton", 0, SpriteName::Retry);
    c.next = round("NextButton", 160, SpriteName::Next);
}

void buildFailed(LevelHud& hud, GameObject* canvas) {
    // Taller than the other panels: the two offers sit between the message and the round buttons.
    GameObject* box = panel("LevelFailedPanel", "FailedBox", canvas, {600, 470}, "LEVEL FAILED");
    hud.failed.root = box->parent();
    auto* reason = box->parent()->addComponent<FailureReason>();
    reason->reasonTxt =
        ui::text("FailureReasonText", box, {{0.5f, 1}, {0, -100}, {540, 50}}, "", 32, kCaption);
    reason->reasonTxt->bold = true;
    ui::text("Message", box, {{0.5f, 1}, {0, -160}, {520, 44}}, "Try again!", 28, kCaption);
    hud.failed.home =
        ui::button("FailedHomeButton", box, {{0.5f, 0}, {-90, 40}, {110, 110}}, SpriteName::Home);
    hud.failed.retry =
        ui::button("FailedRetryButton", box, {{0.5f, 0}, {90, 40}, {110, 110}}, SpriteName::Retry);
    hud.failed.continueOffer = ui::button("ContinueOfferButton", box, {{0.5f, 0}, {-140, 172}, {260, 60}},
                                          SpriteName::Button, "CONTINUE - AD", {}, kOffer);
    hud.failed.skipOffer = ui::button("SkipLevelOfferButton", box, {{0.5f, 0}, {140, 172}, {260, 60}},
                                      SpriteName::Button, "SKIP LEVEL - AD", {}, kOffer);
    // Between the message and the offers, in the offers' colour.
    hud.failed.noVideo = ui::text("NoVideoText", box, {{0.5f, 1}, {0, -196}, {540, 28}},
                                  UnityAdsExample::kNoVideo, 20, kOffer);
    hud.failed.noVideo->gameObject().setActive(false);
}

void buildLoading(LevelHud& hud) {
    GameObject* canvas = ui::canvas("LoadingCanvas", 20);
    GameObject* overlay =
        &ui::image("LoadingPanel", canvas, {}, SpriteName::Panel, Color::hex(0x10141c))->gameObject();
    ui::stretch(overlay);
    engine::Text* label =
        ui::text("Text", overlay, {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "LOADING...", 48, kTitle);
    label->bold = true;
    overlay->setActive(false);
    hud.loading = overlay;
}

}  // namespace

void buildLevelPanels(LevelHud& hud, int mode) {
    GameObject* canvas = ui::canvas("Panels", 10);
    buildPause(hud, canvas);
    buildSettings(hud, canvas);
    buildComplete(hud, canvas, mode);
    buildFailed(hud, canvas);
    buildLoading(hud);
}

}  // namespace game::levels
