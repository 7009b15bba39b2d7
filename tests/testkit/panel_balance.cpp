/*
 * Checks a dialog box's layout from the canvas rectangles of its shown pictures and texts. It
 * compares the side margins first, then sweeps from the top down for empty bands, and joins the
 * faults into one string.
 */
#include "tests/testkit/panel_balance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/ui.h"

namespace testkit {
namespace {

// The rectangles of what a panel's box shows inside it: its shown pictures and texts.
void collectShownParts(engine::GameObject& object, std::vector<engine::Rect>& parts) {
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& part = child->gameObject();
        // Skips the whole subtree, as nothing below an inactive object is shown.
        if (!part.activeInHierarchy()) continue;
        const auto* text = part.getComponent<engine::Text>();
        const auto* rect = part.getComponent<engine::RectTransform>();
        if (rect && (part.getComponent<engine::Image>() || (text && !text->text.empty())))
            parts.push_back(rect->canvasRect());
        collectShownParts(part, parts);
    }
}

}  // namespace

std::string unbalanced(engine::GameObject& box) {
    const engine::Rect frame = box.getComponent<engine::RectTransform>()->canvasRect();
    std::vector<engine::Rect> parts;
    collectShownParts(box, parts);
    if (parts.empty()) return "shows nothing";
    // If no part is narrower than the limit below, both margins keep this value and count as
    // equal.
    float left = frame.width, right = frame.width;
    for (const engine::Rect& part : parts) {
        // In a box 400 wide, parts of 360 or more are left out.
        if (part.width >= 0.9f * frame.width) continue;
        left = std::min(left, part.x - frame.x);
        right = std::min(right, frame.x + frame.width - (part.x + part.width));
    }
    std::string faults;
    // At a width of 400, margins of 30 and 75 differ by 45, more than the 40 allowed.
    if (std::abs(left - right) > 0.1f * frame.width)
        faults += "margins " + std::to_string(left) + " left, " + std::to_string(right) + " right; ";
    // Y grows upwards, so this puts the highest top edge first.
    std::sort(parts.begin(), parts.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.y + a.height > b.y + b.height; });
    constexpr float kLargestBand = 60;
    // The lowest edge reached so far. If it is 300 and the next part's top is 230, the gap of 70
    // is reported.
    float covered = parts.front().y;
    for (const engine::Rect& part : parts) {
        if (covered - (part.y + part.height) > kLargestBand)
            faults += "an empty band from " + std::to_string(covered) + " down to " +
                      std::to_string(part.y + part.height) + "; ";
        covered = std::min(covered, part.y);
    }
    if (covered - frame.y > kLargestBand) faults += "an empty foot of " + std::to_string(covered - frame.y);
    return faults;
}

}  // namespace testkit
