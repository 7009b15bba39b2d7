/*
 * Draws the game's icons, pedals and steering wheel from signed distance functions, which are
 * negative inside a shape. Each picture is a function that fills shapes into a SpritePainter, with
 * later fills covering earlier ones, so the order of the calls is part of the picture. Coordinates
 * have their origin in the middle of the cell, with x to the right and y up. The table in
 * paintings ties sprite names to these functions; atlasSprites lists its keys and paintSprite runs
 * one entry.
 */
#include "platform/render/sprite_drawings.h"

#include <map>

#include "platform/engine/sprites.h"

namespace render {
namespace {

using engine::Color;
using engine::Vec2;
using Painting = void (*)(SpritePainter&);

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBadge{0.11f, 0.16f, 0.23f, 0.9f};
constexpr Color kGold{1.0f, 0.8f, 0.12f, 1};
constexpr Color kDarkGold{0.55f, 0.32f, 0.02f, 1};
constexpr Color kRed{0.85f, 0.15f, 0.12f, 1};
constexpr Color kRunning{0.1f, 0.55f, 0.2f, 0.95f};

// Control icons sit on a round badge so a white symbol reads over any scenery.
void badge(SpritePainter& p, Color disc = kBadge) {
    // The disc goes down first and the pale ring near its edge second; the symbol must be filled
    // after both or the disc would hide it.
    p.fill([](Vec2 q) { return sdf::circle(q, {0, 0}, 0.92f); }, disc);
    p.fill([](Vec2 q) { return sdf::ring(q, {0, 0}, 0.87f, 0.045f); }, {1, 1, 1, 0.85f});
}

void white(SpritePainter& p, const Distance& shape) {
    p.fill(shape, kWhite);
}

float speaker(Vec2 q, float shift) {
    // Subtracting the shift from the sample point moves the shape the other way, so a positive
    // shift puts the speaker further right and -0.12 moves it left.
    return sdf::polygon(
        q - Vec2(shift, 0),
        {{-0.45f, -0.16f}, {-0.2f, -0.16f}, {0.1f, -0.42f}, {0.1f, 0.42f}, {-0.2f, 0.16f}, {-0.45f, 0.16f}});
}

float arrow(Vec2 q, float direction) {
    // Only the right-pointing arrow is spelled out. A direction of -1 mirrors the sample point,
    // which turns the arrow left without changing any distance; a value other than 1 or -1 would
    // stretch it.
    q.x *= direction;
    return sdf::polygon(q, {{-0.45f, 0.13f},
                            {0.02f, 0.13f},
                            {0.02f, 0.38f},
                            {0.5f, 0},
                            {0.02f, -0.38f},
                            {0.02f, -0.13f},
                            {-0.45f, -0.13f}});
}

float power(Vec2 q) {
    // The arc sweeps 290 degrees, from 125 round to 415, which is 55 again. That leaves a 70
    // degree gap centred on the top, where the upright stroke stands.
    return sdf::unite(sdf::arc(q, {0, -0.04f}, 0.42f, 0.085f, 125, 415),
                      sdf::segment(q, {0, 0.06f}, {0, 0.52f}, 0.085f));
}

float gearWheel(Vec2 q) {
    float d = sdf::ring(q, {0, 0}, 0.27f, 0.12f);
    // One tooth at the top is reused by turning the sample point: eight steps of 45 degrees make
    // the full circle. The teeth start at 0.44 - 0.1 = 0.34 from the centre, close enough to join
    // the ring.
    for (int tooth = 0; tooth < 8; ++tooth)
        d = sdf::unite(d, sdf::box(sdf::rotate(q, -45.0f * tooth), {0, 0.44f}, {0.085f, 0.1f}, 0.02f));
    return d;
}

float letterD(Vec2 q) {
    float d = sdf::segment(q, {-0.25f, -0.4f}, {-0.25f, 0.4f}, 0.09f);
    d = sdf::unite(d, sdf::segment(q, {-0.25f, 0.4f}, {-0.02f, 0.4f}, 0.09f));
    d = sdf::unite(d, sdf::segment(q, {-0.25f, -0.4f}, {-0.02f, -0.4f}, 0.09f));
    // The half circle is centred where the two short bars end, and its radius of 0.4 equals their
    // height above and below the middle, so the strokes meet without a step.
    return sdf::unite(d, sdf::arc(q, {-0.02f, 0}, 0.4f, 0.09f, -90, 90));
}

float letterP(Vec2 q, float scale) {
    // Shrinking the letter means enlarging the sample point, and the distance is multiplied back
    // at the end so that it stays in cell units. At scale 0.55 the 0.4 half-height becomes 0.22
    // and the 0.09 stroke 0.0495. The scale must not be zero.
    q /= scale;
    float d = sdf::segment(q, {-0.22f, -0.4f}, {-0.22f, 0.4f}, 0.09f);
    d = sdf::unite(d, sdf::segment(q, {-0.22f, 0.4f}, {0.02f, 0.4f}, 0.09f));
    d = sdf::unite(d, sdf::segment(q, {-0.22f, 0.0f}, {0.02f, 0.0f}, 0.09f));
    return sdf::unite(d, sdf::arc(q, {0.02f, 0.2f}, 0.2f, 0.09f, -90, 90)) * scale;
}

float house(Vec2 q) {
    float roof = sdf::polygon(q, {{-0.52f, 0.02f}, {0, 0.5f}, {0.52f, 0.02f}});
    float body = sdf::box(q, {0, -0.24f}, {0.34f, 0.28f});
    // The door is cut after roof and body are joined. It reaches down to -0.54, just past the
    // body's bottom at -0.52, so no white sill is left under the opening.
    return sdf::cut(sdf::unite(roof, body), sdf::box(q, {0, -0.34f}, {0.1f, 0.2f}));
}

float musicNote(Vec2 q) {
    // Stretching y by 1.25 before measuring flattens the circle into an oval, 0.17 across and 0.17
    // / 1.25 = 0.136 up from its centre at (-0.18, -0.3). The result is a true distance only
    // roughly, but its zero line is the oval.
    float head = sdf::circle({q.x + 0.18f, (q.y + 0.3f) * 1.25f}, {0, 0}, 0.17f);
    float stem = sdf::segment(q, {-0.03f, -0.3f}, {-0.03f, 0.42f}, 0.05f);
    return sdf::unite(sdf::unite(head, stem), sdf::segment(q, {-0.03f, 0.42f}, {0.3f, 0.22f}, 0.07f));
}

void slash(SpritePainter& p) {
    // The wide band in the badge colour comes first and the narrow red one over it, which leaves a
    // dark edge that parts the red from the white symbol.
    p.fill([](Vec2 q) { return sdf::segment(q, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.13f); }, kBadge);
    p.fill([](Vec2 q) { return sdf::segment(q, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.06f); }, kRed);
}

// Pedals fill their cell and are stretched to the scene's rectangle; the rib spacing tells them apart.
void pedal(SpritePainter& p, float ribSpacing) {
    p.fillOutlined(
        [](Vec2 q) {
            return sdf::box(q, {0, 0}, {0.86f, 0.86f}, 0.18f);
        },
        {0.24f, 0.26f, 0.3f, 0.95f}, {0.78f, 0.8f, 0.84f, 1}, 0.06f);
    // The spacing sets the number of ribs: 0.16 gives eight, from -0.62 to 0.5, and 0.3 gives
    // five, from -0.62 to 0.58. It must be positive, since with zero y would not advance and the
    // loop would not end.
    for (float y = -0.62f; y <= 0.63f; y += ribSpacing)
        p.fill(
            [y, ribSpacing](Vec2 q) {
                // The thickness follows the spacing, 0.032 for 0.16 and 0.06 for 0.3, so ribs and
                // gaps keep their proportion.
                return sdf::segment(q, {-0.6f, y}, {0.6f, y}, ribSpacing * 0.2f);
            },
            {0.62f, 0.64f, 0.68f, 1});
}

// Shares its symbol with the running state and differs only in the disc colour, so switching
// sprites changes the colour and nothing moves.
void paintEngineStart(SpritePainter& p) {
    badge(p, {0.72f, 0.1f, 0.08f, 0.95f});
    white(p, power);
}

void paintEngineRunning(SpritePainter& p) {
    badge(p, kRunning);
    white(p, power);
}

// A seated driver with the belt across the chest: red until it is fastened, then on green like the running
// engine beside it.
void seatedDriver(SpritePainter& p, Color disc, Color belt) {
    badge(p, disc);
    white(p, [](Vec2 q) {
        // Head, trunk, thigh and lower leg, seen from the side and facing right. Neighbouring
        // limbs share an end point, (-0.08, -0.22) at the hip and (0.28, -0.28) at the knee, so a
        // change to one end needs the same change in the next stroke.
        float d = sdf::circle(q, {-0.02f, 0.45f}, 0.14f);
        d = sdf::unite(d, sdf::segment(q, {-0.05f, 0.18f}, {-0.08f, -0.22f}, 0.15f));
        d = sdf::unite(d, sdf::segment(q, {-0.08f, -0.22f}, {0.28f, -0.28f}, 0.1f));
        return sdf::unite(d, sdf::segment(q, {0.28f, -0.28f}, {0.3f, -0.6f}, 0.08f));
    });
    // The belt is a fill of its own after the figure, because it has another colour and must lie
    // on top of the white chest.
    p.fill([](Vec2 q) { return sdf::segment(q, {-0.3f, 0.25f}, {0.22f, -0.15f}, 0.06f); }, belt);
}

void paintSeatBelt(SpritePainter& p) {
    seatedDriver(p, kBadge, kRed);
}

void paintSeatBeltFastened(SpritePainter& p) {
    seatedDriver(p, kRunning, kGold);
}

void paintPause(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::box(q, {-0.17f, 0}, {0.09f, 0.32f}, 0.03f),
                          sdf::box(q, {0.17f, 0}, {0.09f, 0.32f}, 0.03f));
    });
}

void paintSettings(SpritePainter& p) {
    badge(p);
    white(p, gearWheel);
}

void paintView(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::box(q, {0, -0.06f}, {0.45f, 0.28f}, 0.08f),
                          sdf::box(q, {-0.12f, 0.26f}, {0.14f, 0.08f}, 0.03f));
    });
    // The lens is layered on the white camera body: a disc of radius 0.2 in the badge colour, then
    // a white dot of 0.11 on the same centre. What stays visible of the disc is a dark ring
    // between the two.
    p.fill([](Vec2 q) { return sdf::circle(q, {0.02f, -0.06f}, 0.2f); }, kBadge);
    white(p, [](Vec2 q) { return sdf::circle(q, {0.02f, -0.06f}, 0.11f); });
}

void paintGearDrive(SpritePainter& p) {
    badge(p);
    white(p, letterD);
}

void paintGearReverse(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // An R is the P with a leg added, starting on the P's middle bar at y = 0 and running down
        // to the baseline at -0.4.
        return sdf::unite(letterP(q, 1.0f), sdf::segment(q, {-0.02f, 0.0f}, {0.26f, -0.4f}, 0.09f));
    });
}

void paintHorn(SpritePainter& p) {
    badge(p);
    // A trumpet horn, told apart from the sound speaker by its long flared bell.
    white(p, [](Vec2 q) {
        // The outline is narrow for most of its length and opens from 0.1 to 0.32 either side over
        // the last stretch. Its mouth is at x = 0.2, which is also the centre of both sound waves.
        float bell = sdf::polygon(
            q,
            {{-0.5f, -0.05f}, {0.02f, -0.1f}, {0.2f, -0.32f}, {0.2f, 0.32f}, {0.02f, 0.1f}, {-0.5f, 0.05f}});
        float mouthpiece = sdf::circle(q, {-0.52f, 0}, 0.09f);
        float waves = sdf::unite(sdf::arc(q, {0.2f, 0}, 0.16f, 0.045f, -40, 40),
                                 sdf::arc(q, {0.2f, 0}, 0.32f, 0.045f, -40, 40));
        return sdf::unite(sdf::unite(bell, mouthpiece), waves);
    });
}

void paintHandbrake(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // Two arcs of 100 degrees on the same circle, one centred on the left at 180 degrees and
        // one on the right at 0, stand as brackets round the ring.
        float brackets = sdf::unite(sdf::arc(q, {0, 0}, 0.58f, 0.05f, 130, 230),
                                    sdf::arc(q, {0, 0}, 0.58f, 0.05f, -50, 50));
        return sdf::unite(sdf::unite(sdf::ring(q, {0, 0}, 0.42f, 0.06f), brackets),
                          letterP(q + Vec2(0.02f, 0), 0.55f));
    });
}

void paintArrowLeft(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) { return arrow(q, -1); });
}

void paintArrowRight(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) { return arrow(q, 1); });
}

void paintHome(SpritePainter& p) {
    badge(p);
    white(p, house);
}

void paintRetry(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The arc below runs 270 degrees, from 75 to 345, leaving the upper right open. The head
        // sits over the end at 75 degrees, about (0.09, 0.35), and points into that gap.
        float arrowHead = sdf::polygon(q, {{0.02f, 0.52f}, {0.36f, 0.12f}, {0.42f, 0.56f}});
        return sdf::unite(sdf::arc(q, {0, 0}, 0.36f, 0.09f, 75, 345), arrowHead);
    });
}

void paintNext(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The triangle's tip is at x = 0.2 and the bar starts at 0.32 - 0.08 = 0.24, so a thin gap
        // keeps them apart.
        return sdf::unite(sdf::polygon(q, {{-0.35f, 0.36f}, {0.2f, 0}, {-0.35f, -0.36f}}),
                          sdf::box(q, {0.32f, 0}, {0.08f, 0.36f}, 0.02f));
    });
}

void paintPlay(SpritePainter& p) {
    badge(p);
    // Taking 0.03 off the distance grows the triangle by that much and rounds its corners. The
    // corners' x values add up to about 0, which keeps its weight in the middle although it
    // reaches further to the right.
    white(p, [](Vec2 q) { return sdf::polygon(q, {{-0.22f, 0.4f}, {0.45f, 0}, {-0.22f, -0.4f}}) - 0.03f; });
}

void paintSoundOn(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The shift puts the speaker's front edge at 0.1 - 0.05 = 0.05, the centre of both waves,
        // so a change of one number calls for the other.
        return sdf::unite(speaker(q, -0.05f), sdf::unite(sdf::arc(q, {0.05f, 0}, 0.24f, 0.055f, -45, 45),
                                                         sdf::arc(q, {0.05f, 0}, 0.42f, 0.055f, -45, 45)));
    });
}

void paintSoundOff(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The speaker sits further left than in paintSoundOn, with its front edge at -0.02, to
        // make room for the cross that starts at 0.18.
        return sdf::unite(speaker(q, -0.12f),
                          sdf::unite(sdf::segment(q, {0.18f, -0.2f}, {0.5f, 0.2f}, 0.06f),
                                     sdf::segment(q, {0.18f, 0.2f}, {0.5f, -0.2f}, 0.06f)));
    });
}

void paintMusicOn(SpritePainter& p) {
    badge(p);
    white(p, musicNote);
}

void paintMusicOff(SpritePainter& p) {
    badge(p);
    white(p, musicNote);
    // Must come after the note, which would otherwise cover the stroke.
    slash(p);
}

void paintTrophy(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // q.y - 0.42 is negative below that height, so the intersection keeps the lower half of
        // the circle: a bowl with a flat rim.
        float cup = sdf::intersect(sdf::circle(q, {0, 0.42f}, 0.36f), q.y - 0.42f);
        float handles = sdf::unite(sdf::ring(q, {-0.33f, 0.25f}, 0.12f, 0.045f),
                                   sdf::ring(q, {0.33f, 0.25f}, 0.12f, 0.045f));
        float stand = sdf::unite(sdf::box(q, {0, -0.18f}, {0.06f, 0.16f}),
                                 sdf::box(q, {0, -0.42f}, {0.24f, 0.07f}, 0.02f));
        return sdf::unite(sdf::unite(cup, handles), stand);
    });
}

void paintInfo(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::circle(q, {0, 0.33f}, 0.09f), sdf::box(q, {0, -0.12f}, {0.08f, 0.28f}, 0.03f));
    });
}

void paintCart(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The handle starts at the basket's upper left corner, (-0.38, 0.25), so the two have to
        // move together.
        float basket = sdf::polygon(q, {{-0.38f, 0.25f}, {0.45f, 0.25f}, {0.32f, -0.15f}, {-0.28f, -0.15f}});
        float handle = sdf::segment(q, {-0.38f, 0.25f}, {-0.5f, 0.42f}, 0.05f);
        float wheels =
            sdf::unite(sdf::circle(q, {-0.2f, -0.33f}, 0.09f), sdf::circle(q, {0.22f, -0.33f}, 0.09f));
        return sdf::unite(sdf::unite(basket, handle), wheels);
    });
}

void paintGarage(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        float roof = sdf::polygon(q, {{-0.55f, 0.08f}, {0, 0.5f}, {0.55f, 0.08f}});
        float body = sdf::box(q, {0, -0.2f}, {0.42f, 0.3f});
        // As in house, the opening reaches past the bottom of the walls, -0.52 against -0.5, and
        // so leaves no sill.
        return sdf::cut(sdf::unite(roof, body), sdf::box(q, {0, -0.3f}, {0.28f, 0.22f}));
    });
    // The door slats are a separate fill because the cut would remove them if they were joined to
    // the walls first. They end 0.04 short of the opening on either side.
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::box(q, {0, -0.17f}, {0.24f, 0.03f}), sdf::box(q, {0, -0.31f}, {0.24f, 0.03f}));
    });
}

void paintCheck(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // Both strokes meet at (-0.1, -0.28), the low point of the tick.
        return sdf::unite(sdf::segment(q, {-0.38f, 0.02f}, {-0.1f, -0.28f}, 0.1f),
                          sdf::segment(q, {-0.1f, -0.28f}, {0.42f, 0.32f}, 0.1f));
    });
}

void paintClose(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::segment(q, {-0.32f, -0.32f}, {0.32f, 0.32f}, 0.1f),
                          sdf::segment(q, {-0.32f, 0.32f}, {0.32f, -0.32f}, 0.1f));
    });
}

void paintAvatar(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        // The shoulders are the top of a large circle centred low in the cell. Intersecting it
        // with a circle of 0.8 trims what would run over the badge's rim at 0.87.
        float shoulders = sdf::intersect(sdf::circle(q, {0, -0.58f}, 0.46f), sdf::circle(q, {0, 0}, 0.8f));
        return sdf::unite(sdf::circle(q, {0, 0.22f}, 0.22f), shoulders);
    });
}

void paintRate(SpritePainter& p) {
    badge(p);
    // A smaller star in white on the badge; the score stars below have no badge and nearly fill
    // the cell.
    white(p, [](Vec2 q) { return sdf::star(q, 0.55f, 0.24f); });
}

void paintVideo(SpritePainter& p) {
    badge(p);
    white(p, [](Vec2 q) {
        return sdf::unite(sdf::box(q, {-0.1f, 0}, {0.32f, 0.24f}, 0.06f),
                          sdf::polygon(q, {{0.2f, 0}, {0.5f, 0.24f}, {0.5f, -0.24f}}));
    });
}

void paintStar(SpritePainter& p) {
    p.fillOutlined([](Vec2 q) { return sdf::star(q, 0.86f, 0.37f); }, kGold, kDarkGold, 0.06f);
}

void paintStarEmpty(SpritePainter& p) {
    // The same two radii and outline as paintStar, so a star that is swapped for the other keeps
    // its place and size. A change to one belongs in both.
    p.fillOutlined([](Vec2 q) { return sdf::star(q, 0.86f, 0.37f); }, {0.45f, 0.47f, 0.52f, 1},
                   {0.18f, 0.2f, 0.24f, 1}, 0.06f);
}

void paintCoin(SpritePainter& p) {
    // Face, inner ring and centre bar go from back to front, and each later fill would vanish
    // under the disc if it came earlier.
    p.fillOutlined([](Vec2 q) { return sdf::circle(q, {0, 0}, 0.8f); }, kGold, kDarkGold, 0.07f);
    p.fill([](Vec2 q) { return sdf::ring(q, {0, 0}, 0.6f, 0.045f); }, {0.86f, 0.6f, 0.08f, 1});
    p.fill([](Vec2 q) { return sdf::box(q, {0, 0}, {0.1f, 0.32f}, 0.08f); }, {1.0f, 0.93f, 0.55f, 1});
}

void paintLock(SpritePainter& p) {
    constexpr Color kSteel{0.82f, 0.84f, 0.88f, 1};
    // The shackle is drawn first so that the body hides its open ends: the legs run down to y = 0,
    // and the body's top edge is at -0.28 + 0.36 = 0.08. The keyhole comes last, on top of the
    // body.
    p.fillOutlined(
        [](Vec2 q) {
            return sdf::unite(sdf::arc(q, {0, 0.2f}, 0.3f, 0.08f, 0, 180),
                              sdf::unite(sdf::segment(q, {-0.3f, 0.2f}, {-0.3f, 0.0f}, 0.08f),
                                         sdf::segment(q, {0.3f, 0.2f}, {0.3f, 0.0f}, 0.08f)));
        },
        kSteel, {0.2f, 0.22f, 0.26f, 1}, 0.05f);
    p.fillOutlined(
        [](Vec2 q) {
            return sdf::box(q, {0, -0.28f}, {0.46f, 0.36f}, 0.08f);
        },
        kGold, kDarkGold, 0.06f);
    p.fill(
        [](Vec2 q) {
            return sdf::unite(sdf::circle(q, {0, -0.2f}, 0.09f), sdf::box(q, {0, -0.36f}, {0.04f, 0.12f}));
        },
        {0.3f, 0.18f, 0.02f, 1});
}

void paintSteeringWheel(SpritePainter& p) {
    constexpr Color kRim{0.16f, 0.17f, 0.2f, 0.95f};
    constexpr Color kEdge{0.85f, 0.87f, 0.9f, 0.9f};
    p.fillOutlined([](Vec2 q) { return sdf::ring(q, {0, 0}, 0.8f, 0.12f); }, kRim, kEdge, 0.035f);
    // Spokes and hub are joined before the outline is drawn, so the edge colour runs round the
    // whole piece instead of crossing it where they meet. Being a later fill, they lie over the
    // rim where they reach it.
    p.fillOutlined(
        [](Vec2 q) {
            float spokes = sdf::unite(sdf::segment(q, {-0.7f, -0.05f}, {0.7f, -0.05f}, 0.08f),
                                      sdf::segment(q, {0, 0}, {0, -0.72f}, 0.08f));
            return sdf::unite(spokes, sdf::circle(q, {0, -0.03f}, 0.22f));
        },
        kRim, kEdge, 0.03f);
    // The mark is centred on the rim at the top, 0.8 from the middle, and turns with the picture.
    p.fill([](Vec2 q) { return sdf::box(q, {0, 0.8f}, {0.06f, 0.1f}, 0.02f); }, kRed);
}

void paintPedalAccelerator(SpritePainter& p) {
    pedal(p, 0.16f);
}

void paintPedalBrake(SpritePainter& p) {
    pedal(p, 0.3f);
}

const std::map<engine::SpriteName, Painting>& paintings() {
    // Built on the first call and kept for the rest of the run. The map sorts by enum value, and
    // that order becomes the order of the atlas cells. Entries are plain function pointers, so
    // variants such as the two pedals need small wrappers that fix their parameters. One drawing
    // may serve several names, as paintArrowLeft does for Back.
    static const std::map<engine::SpriteName, Painting> table{
        {engine::SpriteName::EngineStart, paintEngineStart},
        {engine::SpriteName::EngineRunning, paintEngineRunning},
        {engine::SpriteName::SeatBelt, paintSeatBelt},
        {engine::SpriteName::SeatBeltFastened, paintSeatBeltFastened},
        {engine::SpriteName::Pause, paintPause},
        {engine::SpriteName::Settings, paintSettings},
        {engine::SpriteName::View, paintView},
        {engine::SpriteName::GearDrive, paintGearDrive},
        {engine::SpriteName::GearReverse, paintGearReverse},
        {engine::SpriteName::Horn, paintHorn},
        {engine::SpriteName::Handbrake, paintHandbrake},
        {engine::SpriteName::ArrowLeft, paintArrowLeft},
        {engine::SpriteName::ArrowRight, paintArrowRight},
        {engine::SpriteName::Back, paintArrowLeft},
        {engine::SpriteName::Home, paintHome},
        {engine::SpriteName::Retry, paintRetry},
        {engine::SpriteName::Next, paintNext},
        {engine::SpriteName::Play, paintPlay},
        {engine::SpriteName::SoundOn, paintSoundOn},
        {engine::SpriteName::SoundOff, paintSoundOff},
        {engine::SpriteName::MusicOn, paintMusicOn},
        {engine::SpriteName::MusicOff, paintMusicOff},
        {engine::SpriteName::Trophy, paintTrophy},
        {engine::SpriteName::Info, paintInfo},
        {engine::SpriteName::Cart, paintCart},
        {engine::SpriteName::Garage, paintGarage},
        {engine::SpriteName::Check, paintCheck},
        {engine::SpriteName::Close, paintClose},
        {engine::SpriteName::Avatar, paintAvatar},
        {engine::SpriteName::Rate, paintRate},
        {engine::SpriteName::Video, paintVideo},
        {engine::SpriteName::Star, paintStar},
        {engine::SpriteName::StarEmpty, paintStarEmpty},
        {engine::SpriteName::Coin, paintCoin},
        {engine::SpriteName::Lock, paintLock},
        {engine::SpriteName::SteeringWheel, paintSteeringWheel},
        {engine::SpriteName::PedalAccelerator, paintPedalAccelerator},
        {engine::SpriteName::PedalBrake, paintPedalBrake},
    };
    return table;
}

}  // namespace

const std::vector<engine::SpriteName>& atlasSprites() {
    // Derived from the table, so a new entry there reaches the atlas without a second list to
    // update. The list is made once, and callers can hold on to the reference.
    static const std::vector<engine::SpriteName> sprites = [] {
        std::vector<engine::SpriteName> list;
        for (const auto& [sprite, painting] : paintings()) list.push_back(sprite);
        return list;
    }();
    return sprites;
}

bool stretchesToFit(engine::SpriteName sprite) {
    // These two are the pictures drawn by pedal, whose shape is meant to be stretched; a round
    // badge would turn into an oval.
    return sprite == engine::SpriteName::PedalAccelerator || sprite == engine::SpriteName::PedalBrake;
}

bool paintSprite(engine::SpriteName sprite, SpritePainter& painter) {
    auto it = paintings().find(sprite);
    // A sprite without a drawing returns false and leaves the painter untouched.
    if (it == paintings().end()) return false;
    it->second(painter);
    return true;
}

}  // namespace render
