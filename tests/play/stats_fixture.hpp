#pragma once

#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/game_text.hpp"
#include "support/host_fixture.hpp"
#include "support/temp_folder.hpp"

#include <memory>
#include <string>

// A score record on a bare play field with its cannon, at speed 1.0 and whole ticks, with a text table of
// the chain and combo praises; the text table is put back after.
class StatsFixture : public HostFixture {
protected:
    StatsFixture() {
        playing.cannon = std::make_shared<TCannon>();
        playing.cannon->x = 400.0f;
        playing.cannon->y = 520.0f;
        stats.playing = &playing;
        folder.Write("gametext.txt", "[TEXT]\nChain Text 1\nChain!\n[TEXT]\nChain Text 2\nBig chain!\n"
                                     "[TEXT]\nChain Text 3\nHuge chain!\n[TEXT]\nChain Text 4\nMega chain!\n"
                                     "[TEXT]\nCombo Level 1\n combo!\n[TEXT]\nCombo Level 2\n great combo!\n"
                                     "[TEXT]\nCombo Level 3\n super combo!\n[TEXT]\nCombo Level 4\n mega "
                                     "combo!\n[TEXT]\nCombo Level 5\n ultra combo!\n");
        gameHost->TextPath = folder.Root() + "/";
        GameText() = VLGameText::Create("gametext.txt", 0);
    }
    ~StatsFixture() override { GameText() = std::move(savedText_); }

    void Ticks(const int count) {
        for (int tick = 0; tick < count; ++tick) {
            stats.Logic();
        }
    }

    TPlaying playing;
    TStats stats;

private:
    TempFolder folder;
    std::unique_ptr<VLGameText> savedText_ = std::move(GameText());
};
