#pragma once

namespace render {

/// What a quality level draws. Levels 2, 3 and 5 are the settings page's choices; others round to the
/// nearest of them (0-2 low, 3-4 medium, 5 and up high).
struct QualitySettings {
    /// The 3D view renders at this fraction of the window and is scaled up; the UI always draws sharp.
    float resolutionScale = 1.0f;
    /// Side of the sun's shadow map in texels; 0 draws no shadows.
    int shadowMapSize = 0;
    /// Shadow edges blended over neighbouring texels (the map's hardware filtering) instead of hard.
    bool softShadows = false;
    /// Metres around the view's focus that cast shadows.
    float shadowRange = 40.0f;
    /// Multisample anti-aliasing samples; 0 is off.
    int msaaSamples = 0;
    /// Nothing further than this is drawn; fog closes in over the last part of it.
    float drawDistance = 150.0f;
    /// Point lights (street lamps) near the camera that light the scene; 0 leaves them out.
    int pointLights = 0;
};

/// The settings of an engine quality level.
QualitySettings qualitySettings(int level);

}  // namespace render
