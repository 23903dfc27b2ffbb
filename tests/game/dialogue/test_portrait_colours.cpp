// Faces keep their colours: a portrait whose side listens stands back (smaller, lower) but
// is not tinted, so a child never sees a face change colour. Measured on the drawn pixels
// of the real portraits, in a headless screenshot, with the speaker and the listener
// swapping sides.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "DialogueFixture.h"
#include "engine/render/SpriteLibrary.h"

using dialoguetest::DialogueScene;

namespace {

struct Hue {
    double degrees = 0;
    int pixels = 0;
};

// Mean hue (circular) of a square of screen pixels.
Hue meanHue(SDL_Surface* rgb, eng::Vec2 centre, int half) {
    double sx = 0, sy = 0;
    Hue h;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= rgb->w || y >= rgb->h) continue;
            const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
            const double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
            const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
            if (mx - mn < 0.05) continue;  // greys have no hue
            double deg = mx == r   ? 60 * std::fmod((g - b) / (mx - mn) + 6, 6.0)
                         : mx == g ? 60 * ((b - r) / (mx - mn) + 2)
                                   : 60 * ((r - g) / (mx - mn) + 4);
            sx += std::cos(deg * M_PI / 180);
            sy += std::sin(deg * M_PI / 180);
            ++h.pixels;
        }
    h.degrees = std::fmod(std::atan2(sy, sx) * 180 / M_PI + 360, 360.0);
    return h;
}

class PortraitColours : public DialogueScene {
protected:
    // The screen point of a point of a portrait picture (pixels from its top left), wherever
    // its slot's animation has put it. The box's canvas has its origin at the screen's
    // middle, y up, one unit a pixel; portraits stand on their bottom middle.
    eng::Vec2 screenPoint(eng::SpriteRenderer& r, eng::Vec2 pixel) {
        const eng::Vec3 at = r.transform().position();
        const eng::Vec3 scale = r.transform().lossyScale();
        const eng::SpriteRef& s = r.sprite();
        float u = pixel.x - s->width / 2;
        if (r.flipX()) u = -u;
        const float v = s->height - pixel.y;
        return {960 + at.x + u * scale.x, 540 - (at.y + v * scale.y)};
    }

    SDL_Surface* shot() {
        const std::string file = t->dataDir() + "/portraits.png";
        bool ok = false;
        for (auto& m : t->engine().modules()) ok = ok || m->screenshot(file);
        EXPECT_TRUE(ok);
        SDL_Surface* s = IMG_Load(file.c_str());
        SDL_Surface* rgb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        SDL_FreeSurface(s);
        return rgb;
    }
};

TEST_F(PortraitColours, AListeningFaceKeepsItsHue) {
    const eng::SpriteLibrary& art = eng::SpriteLibrary::forEngine();
    struct Face {
        const char* speaker;
        const char* portrait;
        eng::Vec2 cheek;  // a patch of bare skin in the picture, pixels from its top left
    };
    // 푸실 speaks from slot 0 (left), 엄마 from slot 1 (right, mirrored).
    const Face faces[] = {{"푸실", "child_portrait", {324, 389}}, {"엄마", "portrait_엄마", {414, 233}}};
    game::Dialogue d;
    for (int i = 0; i < 2; ++i) {
        for (const Face& f : faces) {
            d.sentences.push_back(std::string(f.speaker) + "의 말");
            d.sprites.push_back(art.find(f.portrait));
            auto w = std::make_shared<game::DialogueWindowSprites>();
            w->dwSprites = {pic(std::string(f.speaker) + "0"), pic(std::string(f.speaker) + "1")};
            d.dialogueWindows.push_back(w);
        }
    }
    for (const Face& f : faces) d.InitImages.push_back(art.find(f.portrait));
    ASSERT_TRUE(d.sprites[0] && d.sprites[1]);
    talker().dialogue = d;
    talker().StartDialogue();

    eng::SpriteRenderer* slots[] = {dm().rendererSprite.get(), dm().rendererSprite_2.get()};
    double hue[2][2]{};  // [portrait][0 speaking, 1 listening]
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(typed(n));
        t->seconds(0.4);  // the slots' step forward and back are over
        SDL_Surface* rgb = shot();
        ASSERT_NE(rgb, nullptr);
        const int speaking = (n - 1) % 2;
        for (int k = 0; k < 2; ++k) {
            const Hue h = meanHue(rgb, screenPoint(*slots[k], faces[k].cheek), 8);
            EXPECT_GT(h.pixels, 200) << faces[k].speaker << " at sentence " << n;
            hue[k][k == speaking ? 0 : 1] = h.degrees;
        }
        SDL_FreeSurface(rgb);
        tapBox();
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(hue[k][0], hue[k][1], 3.0) << faces[k].speaker << "'s face speaking and listening";
        EXPECT_NEAR(hue[k][0], 30.0, 6.0) << faces[k].speaker << "'s patch is skin (#fcd9b6 is 30 degrees)";
    }
}

}  // namespace
