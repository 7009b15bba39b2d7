#pragma once

#include <string_view>

namespace engine::sprites {

// Pictures the renderer draws in code, by name. An unknown name draws as a plain rounded panel.
inline constexpr std::string_view panel = "panel";
inline constexpr std::string_view button = "button";
inline constexpr std::string_view roundButton = "round_button";
inline constexpr std::string_view bar = "bar";
inline constexpr std::string_view engineStart = "engine_start";
inline constexpr std::string_view engineRunning = "engine_running";
inline constexpr std::string_view seatBelt = "seat_belt";
inline constexpr std::string_view pause = "pause";
inline constexpr std::string_view settings = "settings";
inline constexpr std::string_view view = "view";
inline constexpr std::string_view gearDrive = "gear_drive";
inline constexpr std::string_view gearReverse = "gear_reverse";
inline constexpr std::string_view horn = "horn";
inline constexpr std::string_view pedalAccelerator = "pedal_accelerator";
inline constexpr std::string_view pedalBrake = "pedal_brake";
inline constexpr std::string_view steeringWheel = "steering_wheel";
inline constexpr std::string_view arrowLeft = "arrow_left";
inline constexpr std::string_view arrowRight = "arrow_right";
inline constexpr std::string_view handbrake = "handbrake";
inline constexpr std::string_view lock = "lock";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view starEmpty = "star_empty";
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view home = "home";
inline constexpr std::string_view retry = "retry";
inline constexpr std::string_view next = "next";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view play = "play";
inline constexpr std::string_view soundOn = "sound_on";
inline constexpr std::string_view soundOff = "sound_off";
inline constexpr std::string_view musicOn = "music_on";
inline constexpr std::string_view musicOff = "music_off";
inline constexpr std::string_view trophy = "trophy";
inline constexpr std::string_view info = "info";
inline constexpr std::string_view cart = "cart";
inline constexpr std::string_view garage = "garage";
inline constexpr std::string_view check = "check";
inline constexpr std::string_view close = "close";
inline constexpr std::string_view avatar = "avatar";
inline constexpr std::string_view rate = "rate";
inline constexpr std::string_view video = "video";

}  // namespace engine::sprites
