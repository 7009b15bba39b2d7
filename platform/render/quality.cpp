#include "platform/render/quality.h"

namespace render {

QualitySettings qualitySettings(int level) {
    QualitySettings settings;
    if (level <= 2) {
        settings.resolutionScale = 0.75f;
        settings.drawDistance = 150.0f;
    } else if (level <= 4) {
        settings.shadowMapSize = 1024;
        settings.shadowRange = 35.0f;
        settings.drawDistance = 300.0f;
        settings.pointLights = 4;
    } else {
        // A larger map would cost 12 MB more for little gain once filtering softens the edges.
        settings.shadowMapSize = 1024;
        settings.softShadows = true;
        settings.shadowRange = 35.0f;
        settings.msaaSamples = 4;
        settings.drawDistance = 600.0f;
        settings.pointLights = 4;
    }
    return settings;
}

}  // namespace render
