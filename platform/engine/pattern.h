#pragma once

namespace engine {

/// Surface patterns the renderer paints in code, chosen by Material::pattern. Markings are laid out in metres
/// on the object's scaled faces; road-like ones run along the longer side of the top face.
/// The scene shader numbers them in this order.
enum class Pattern {
    /// The colour alone.
    Plain,
    /// Asphalt with edge lines and, on roads wider than 4 m, a dashed yellow centre line.
    Road,
    /// Bay lines across the long side every 2.8 m inside a border line.
    Parking,
    /// 1 m squares of the colour and a contrasting one (start and finish lines).
    Checker,
    /// The colour in soft patches.
    Grass,
    /// Diagonal hazard stripes of the colour and white (crash zones, barriers).
    Stripes,
    /// 3 m slabs with darker joints.
    Concrete,
    /// A pedestrian crossing: white bars along the long side.
    Zebra,
    /// A white frame inside the edges (parking spots).
    Target,
    /// Running-bond bricks with light mortar.
    Brick,
    /// A facade: rows of windows on the sides of 3.1 m storeys above the ground floor, plain roof.
    Windows,
    /// The same facade at night, about half its windows lit from inside.
    LitWindows,
    /// The colour in soft drifts.
    Sand,
    /// The colour with faint blue hollows.
    Snow,
    /// Kerb stones of 1 m with joints, a bright rounded top edge and a shaded foot.
    Kerb
};

}  // namespace engine
