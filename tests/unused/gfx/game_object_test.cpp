/*
 * Tests moving objects that live in a list, and ambient sounds played by chance at the end of
 * fixed periods. Objects are moved until they leave the screen, written into a collision layer and
 * removed, with their link back to the list checked along the way. For ambient sounds the fixture
 * supplies a channel pool and a seeded random generator; a play is recognised by the pool moving
 * to another channel, so nothing has to be heard.
 */
#include "unused/gfx/ambient_sounds.hpp"
#include "unused/gfx/game_object_list.hpp"

#include "common/error_hooks.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "gfx/sprite_fixture.hpp"
#include "platform/audio_backend.hpp"
#include "platform/audio_sound.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/collision.hpp"
#include "platform/random.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using GameObject = SpriteFixture;

// A game with a pool of silent channels, so every play takes the next channel in turn.
class AmbientSounds : public HostFixture {
protected:
    AmbientSounds() {
        gameHost->Channels = TChannelArray::Create(16);
        // The fixed seed makes the 50 percent case repeatable.
        platform::GameRandom().Seed(2024);
    }

    static std::shared_ptr<TGameSound> Sound() {
        auto sound = std::make_shared<TGameSound>();
        sound->sound = std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
        return sound;
    }

    // The ticks in which a sound started.
    std::vector<int> Run(TAmbientSounds& ambient, const int ticks) const {
        std::vector<int> plays;
        for (int tick = 1; tick <= ticks; ++tick) {
            // Current changes with a play because the pool has more than one channel; a pool of
            // one would hide it.
            const auto before = gameHost->Channels->Current;
            ambient.Manage();
            if (gameHost->Channels->Current != before) {
                plays.push_back(tick);
            }
        }
        return plays;
    }
};

} // namespace

TEST_F(GameObject, LeavesItsListOnceWhollyOffTheScreen) {
    // The picture is centred on x and reaches 5 pixels either way: at -5 it still stays, at -6 it
    // goes, and from 800 two steps of 3 put its left edge at 801.
    const struct {
        float x, dx;
        int ticks;
        bool stays;
    } cases[] = {{400, 0, 10, true}, {0, -1, 5, true}, {0, -1, 6, false}, {800, 3, 2, false}};
    for (const auto& c : cases) {
        TGameObjectList list;
        const auto object = list.AddNew(int(c.x), 300, Picture(10, 10));
        object->dx = c.dx;
        for (int tick = 0; tick < c.ticks; ++tick) {
            list.Move();
        }
        EXPECT_EQ(list.Contains(object), c.stays) << c.x << " " << c.ticks;
        EXPECT_EQ(object->GameObjects != nullptr, c.stays) << c.x << " " << c.ticks;
    }
}

TEST_F(GameObject, CollideWritesEachObjectAtWholePixelsIntoLayerOne) {
    // The collision layers are shared by the whole program; leftovers would turn up as extra hits,
    // so they are cleared before and after.
    platform::ResetCollisions();
    TGameObjectList list;
    const auto object = list.AddNew(10, 10, Picture(10, 10));
    object->x = 10.9f; // written at 10: pixels 5 to 14
    list.AddNew(200, 200, Picture(10, 10));
    list.Collide();
    const std::vector<const void*> hit{object.get()};
    EXPECT_EQ(platform::CollideRect(14, 10, 1, 1, 1u, 0u), hit);
    EXPECT_TRUE(platform::CollideRect(15, 10, 1, 1, 1u, 0u).empty());
    EXPECT_TRUE(platform::CollideRect(14, 10, 1, 1, 2u, 0u).empty());
    platform::ResetCollisions();

    list.Draw();
    EXPECT_EQ(Calls().size(), 2u);
    list.Kill();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(object->GameObjects, nullptr);
}

TEST_F(AmbientSounds, PlaysAtTheEndOfAPeriodAsOftenAsTheChanceSays) {
    // At 50 percent, 200 periods should give about 100 plays; 80 to 120 leaves room for chance.
    const struct {
        int chance;
        int periods;
        int fewest, most;
    } cases[] = {{0, 50, 0, 0}, {100, 50, 50, 50}, {50, 200, 80, 120}};
    for (const auto& c : cases) {
        TAmbientSounds ambient;
        ambient.AddSound(Sound());
        ambient.AddSound(Sound());
        ambient.Init(2000, c.chance);
        // 2000 ms are 400 ticks of 5 ms.
        EXPECT_EQ(ambient.SoundCounterMax, 400);
        const std::vector<int> plays = Run(ambient, 400 * c.periods);
        EXPECT_GE(int(plays.size()), c.fewest) << c.chance;
        EXPECT_LE(int(plays.size()), c.most) << c.chance;
        for (const int tick : plays) {
            EXPECT_EQ(tick % 400, 0) << c.chance;
        }
    }
}

TEST_F(AmbientSounds, PlaysNothingWithoutSoundsOrAfterKill) {
    TAmbientSounds ambient;
    ambient.Init(500, 100);
    EXPECT_TRUE(Run(ambient, 300).empty());
    // Two sounds more than fit are offered, and the count stays at the maximum.
    for (int n = 0; n < TAmbientSounds::MAX_SOUNDS + 2; ++n) {
        ambient.AddSound(Sound());
    }
    EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
    // 500 ms are 100 ticks, so 300 ticks hold three periods, and at 100 percent each one plays.
    EXPECT_EQ(Run(ambient, 300).size(), 3u);
    ambient.Kill();
    EXPECT_TRUE(Run(ambient, 300).empty());
}

TEST_F(AmbientSounds, FillLoadsTheNumberedFilesFromZero) {
    ErrorHooks hooks;
    TempFolder folder;
    const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
    for (const char* name : {"amb0.wav", "amb1.wav", "amb2.wav"}) {
        // The size is passed along because WAV data holds zero bytes, at which a plain C string
        // would end.
        folder.Write(name, {reinterpret_cast<const char*>(wav.data()), wav.size()});
    }
    TAmbientSounds ambient;
    ambient.Fill(folder.Path("amb"), 3, ".wav");
    ASSERT_EQ(ambient.TotalSounds, 3);
    // The name is the file's own name in capitals, without folder or extension.
    EXPECT_EQ(ambient.Sounds[0]->name, "AMB0");
    EXPECT_EQ(ambient.Sounds[2]->name, "AMB2");
    EXPECT_TRUE(ambient.Sounds[2]->sound);
}
