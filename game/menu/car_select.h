#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"
#include "platform/engine/tween_animation.h"

namespace game {

/// The vehicle list: one model at a time with next and previous, its price, and buy and select, paid from
/// "Coins".
class CarSelect : public engine::Component {
public:
    static constexpr std::string_view typeName = "CarSelect";
    static void describe(engine::ClassBuilder<CarSelect>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    /// The vehicle models, by vehicle index; the list shows copies of them.
    std::vector<ObjectRef> cars;
    /// Where the shown copy stands (position and rotation).
    ObjectRef point;
    /// Price of each vehicle in "Coins".
    std::vector<int> Values;
    /// Lock sign of a vehicle not owned.
    ObjectRef Lock;
    /// Shown when the balance is too low.
    ObjectRef Shop;
    /// Buy button, for a vehicle not owned.
    ObjectRef Buy;
    /// Select button, for an owned vehicle.
    ObjectRef Select;
    /// Index of the vehicle shown.
    int ID = 0;
    /// The balance ("Coins").
    TextRef TotalScore;
    /// The price of the vehicle shown, or "OWNED".
    TextRef CarValue;
    /// The list's panel.
    ObjectRef CarSelectObj;
    /// The panel shown once a vehicle is selected.
    ObjectRef LevelPgObj;
    /// One power display per vehicle.
    std::vector<engine::Ref<engine::TweenAnimation>> powerAnim;
    /// The copy shown now.
    ObjectRef tempG;

    /// Tag of the shown copy; the list finds the copy to replace by it.
    static constexpr std::string_view kShownTag = "Player";

    /// Shows the next vehicle (the last one stays) and makes it the one to drive.
    void NextCar();
    /// Shows the previous vehicle (the first one stays) and makes it the one to drive.
    void PrevCar();
    /// Buys the shown vehicle, or shows the shop panel when "Coins" is too low.
    void BuyCar();
    /// Chooses the shown vehicle when it is owned and moves on to the next panel.
    void SelectCar();
    /// Shows the power display of the shown vehicle only, from its start.
    void showPowerOnStart();

    /// What the price line reads for an owned vehicle.
    static constexpr std::string_view kOwnedText = "OWNED";

    void start() override;
    void onDisable() override;

private:
    void browseTo(int id);
    void showModel();
    void showPrice();
    bool owned() const;
    int price() const;
};

}  // namespace game
