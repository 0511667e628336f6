#pragma once

#include "pakfile/pak_fixture.hpp"
#include "platform/image_samples.hpp"
#include "platform/text.hpp"
#include "resources/image_bank.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/resource_fixture.hpp"
#include "resources/sound_bank.hpp"
#include "resources/startup_checks.hpp"
#include "resources/startup_loading.hpp"

#include <iterator>
#include <string>
#include <vector>

// Everything start-up loads, in small: the pictures, sounds, music and text of the data folders, a
// resource pack with the backgrounds, particles and font, and an image database listing every name the
// game asks for. The banks exist with their folders set, as the program entry and start-up leave them.
class StartupData : public ResourceFixture {
protected:
    StartupData() {
        WriteData();
        images() = std::make_unique<TImageBank>();
        sounds() = std::make_unique<TSoundBank>();
        music() = std::make_unique<TSoundBank>();
        images()->SetPath(gameHost->ImagePath);
        sounds()->SetPath(gameHost->SoundPath);
        music()->SetPath(MusicPath());
        imdb() = nullptr;
        vlStartupHooks() = RecordingHooks();
    }

    // Writes every data file anew and makes the name space over them.
    void WriteData() {
        for (const char* name : {"blackback", "input", "inputlong", "paused", "pointer", "loading",
                                 "helpimage", "levelhighlight", "levelback", "highscoresheader"}) {
            WritePng(std::string("data/graphics/") + name + ".png");
        }
        std::string database = "; the game's pictures\r\n[image files]\r\n";
        for (const std::string& name : vlRequiredDatabaseImages()) {
            database += "image = " + name + "\r\n";
            WritePng("data/graphics/" + platform::AsciiLower(name));
        }
        folder.Write("data/resources/imdb.ini", database + "[end]\r\n");
        for (const char* name : {"buttonclick.wav", "buttonmo.wav", "bigbreak.ogg", "deadlock.ogg",
                                 "shoot.ogg", "combo.ogg", "hitball.wav", "bigchain.ogg"}) {
            WriteWav(std::string("data/sound/") + name);
        }
        WriteWav("data/music/music1.ogg");
        WriteWav("data/music/music2.ogg");
        folder.Write("data/text/gametext.txt", "[TEXT]\r\nPLAY\r\nPlay\r\n");
        WritePack(PackEntries());
    }

    // The items of "data.pak": the pack pictures (a real JPEG for the backgrounds) and the font.
    std::vector<pakwriter::PakEntry> PackEntries() const {
        const std::vector<std::uint8_t> jpeg(std::begin(samples::kRedBlueJpeg),
                                             std::end(samples::kRedBlueJpeg));
        const std::vector<std::uint8_t> png = platform::EncodePng(platform::Pixmap(2, 2, 0xFFFFFFFFu), 1);
        std::vector<pakwriter::PakEntry> entries;
        for (const std::string& name : vlPackPictureNames()) {
            entries.push_back({name, name.ends_with(".jpg") ? jpeg : png});
        }
        entries.push_back({"calibri.ttf", pak_test::Bytes("a font face")});
        return entries;
    }
    // Writes the pack and makes the name space over the resource folder anew.
    void WritePack(std::vector<pakwriter::PakEntry> entries) {
        folder.Write("data/resources/data.pak",
                     pak_test::PakText(std::move(entries), pakwriter::PakVersion::Compressed));
        pakManager() = TPakFileManager::Create(ResourcesPath(), ".pak");
    }

    // Hooks that write what they were asked into `log`; each bar step notes how full the banks were.
    TStartupHooks RecordingHooks() {
        TStartupHooks recording;
        recording.enterLoadScreen = [this] { log.push_back("load screen"); };
        recording.moveBar = [this] {
            log.push_back("bar " + std::to_string(sounds()->Count()) + " " +
                          std::to_string(images()->Count()) + " " + std::to_string(music()->Count()) +
                          (imdb() ? " imdb" : ""));
        };
        recording.drawLoadingBar = [this] { log.push_back("loading bar"); };
        return recording;
    }

    std::vector<std::string>& log =
        gameHost->calls; // with the pointer and pause pictures the game was handed
};
