#pragma once

#include <string_view>

namespace render {

/// Surface patterns the scene shader paints in code, chosen by Material::pattern. Markings are laid out in
/// metres on the object's scaled faces; road-like ones run along the longer side of the top face.
///   "road"      asphalt with edge lines and, on roads wider than 4 m, a dashed yellow centre line
///   "parking"   bay lines across the long side every 2.8 m inside a border line
///   "checker"   1 m squares of the colour and a contrasting one (start and finish lines)
///   "grass"     the colour in soft patches
///   "stripes"   diagonal hazard stripes of the colour and white (crash zones, barriers)
///   "concrete"  3 m slabs with darker joints
///   "zebra"     a pedestrian crossing: white bars along the long side
///   "target"    a white frame inside the edges (parking spots)
///   "brick"     running-bond bricks with light mortar
///   "windows"   a facade: rows of windows on the sides of 3.1 m storeys above the ground floor, plain roof
///   "lit windows"  the same facade at night, about half its windows lit from inside
///   "sand"      the colour in soft drifts
///   "snow"      the colour with faint blue hollows
///   "kerb"      kerb stones of 1 m with joints, a bright rounded top edge and a shaded foot
/// An empty or unknown name draws the plain colour.
enum class Pattern {
    Plain,
    Road,
    Parking,
    Checker,
    Grass,
    Stripes,
    Concrete,
    Zebra,
    Target,
    Brick,
    Windows,
    LitWindows,
    Sand,
    Snow,
    Kerb
};

/// The pattern of a material's pattern name.
Pattern patternFromName(std::string_view name);

}  // namespace render
