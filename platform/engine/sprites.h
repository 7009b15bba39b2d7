#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// Pictures the renderer draws in code. `None` draws a flat rectangle of the image's colour; the frames
/// (`Panel`, `Button`, `RoundButton`, `Bar`) are drawn at any size, every other one is an atlas picture.
enum class SpriteName {
    None,
    Panel,
    Button,
    RoundButton,
    Bar,
    EngineStart,
    EngineRunning,
    SeatBelt,
    SeatBeltFastened,
    Pause,
    Settings,
    View,
    GearDrive,
    GearReverse,
    Horn,
    PedalAccelerator,
    PedalBrake,
    SteeringWheel,
    ArrowLeft,
    ArrowRight,
    Handbrake,
    Lock,
    Star,
    StarEmpty,
    Coin,
    Home,
    Retry,
    Next,
    Back,
    Play,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Trophy,
    Info,
    Cart,
    Garage,
    Check,
    Close,
    Avatar,
    Rate,
    Video,
};

/// Every sprite with the name scripts and data files know it by, in enum order.
inline constexpr std::array<std::pair<SpriteName, std::string_view>, 43> kSpriteNames{{
    {SpriteName::None, ""},
    {SpriteName::Panel, "panel"},
    {SpriteName::Button, "button"},
    {SpriteName::RoundButton, "round_button"},
    {SpriteName::Bar, "bar"},
    {SpriteName::EngineStart, "engine_start"},
    {SpriteName::EngineRunning, "engine_running"},
    {SpriteName::SeatBelt, "seat_belt"},
    {SpriteName::SeatBeltFastened, "seat_belt_fastened"},
    {SpriteName::Pause, "pause"},
    {SpriteName::Settings, "settings"},
    {SpriteName::View, "view"},
    {SpriteName::GearDrive, "gear_drive"},
    {SpriteName::GearReverse, "gear_reverse"},
    {SpriteName::Horn, "horn"},
    {SpriteName::PedalAccelerator, "pedal_accelerator"},
    {SpriteName::PedalBrake, "pedal_brake"},
    {SpriteName::SteeringWheel, "steering_wheel"},
    {SpriteName::ArrowLeft, "arrow_left"},
    {SpriteName::ArrowRight, "arrow_right"},
    {SpriteName::Handbrake, "handbrake"},
    {SpriteName::Lock, "lock"},
    {SpriteName::Star, "star"},
    {SpriteName::StarEmpty, "star_empty"},
    {SpriteName::Coin, "coin"},
    {SpriteName::Home, "home"},
    {SpriteName::Retry, "retry"},
    {SpriteName::Next, "next"},
    {SpriteName::Back, "back"},
    {SpriteName::Play, "play"},
    {SpriteName::SoundOn, "sound_on"},
    {SpriteName::SoundOff, "sound_off"},
    {SpriteName::MusicOn, "music_on"},
    {SpriteName::MusicOff, "music_off"},
    {SpriteName::Trophy, "trophy"},
    {SpriteName::Info, "info"},
    {SpriteName::Cart, "cart"},
    {SpriteName::Garage, "garage"},
    {SpriteName::Check, "check"},
    {SpriteName::Close, "close"},
    {SpriteName::Avatar, "avatar"},
    {SpriteName::Rate, "rate"},
    {SpriteName::Video, "video"},
}};

/// The name of a sprite ("round_button"; `None` is the empty name).
std::string_view nameOf(SpriteName sprite);
/// The sprite of that name, or nothing when no sprite has it.
std::optional<SpriteName> spriteNamed(std::string_view name);

}  // namespace engine
