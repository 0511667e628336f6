// A full board of the shipped game: the first level on the 23 x 17 board with the shipped tuning values and
// pictures, every place of the marble packing on its open tiles filled with shown wall marbles down to a
// band of open rows above the cannon, and one marble flying in that band. One flight tick, one tick in
// which the marble snaps onto the mass and the peers are rebuilt, and one frame of the board on the OpenGL
// backend. Then the first level as it opens, drawn by the CPU backend while the player sweeps the sight.

#include "common/resources_path.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "common/vl_mouse.hpp"
#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"
#include "resources/imdb.hpp"
#include "resources/sound_bank.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_fonts.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

const std::string kGameFolder = GLASSFALL_GAME_DIR;
constexpr int kBoardColumns = 23;
constexpr int kBoardRows = 17;
// Tile rows above the cannon's row left open, for the marble in flight.
constexpr int kOpenRows = 3;
// The first level's marbles have colours 0 to 2: a shot of another colour snaps without clearing a group.
constexpr int kShotColour = 3;

// The shipped data as start-up reads them: folders, tuning values, the image database and the bitmap fonts.
// Loaded once; false when the data build has not run.
bool LoadGameData() {
    if (platform::GetFileType(kGameFolder + "/data/resources/globals.ini") != platform::FileType::File) {
        return false;
    }
    SetPlainGame();
    TGameFolders& folders = Game->Folders;
    folders.DataInAppBundle = 1;
    folders.SetDefaultPathsFor(kGameFolder);
    ResourcesPath() = folders.DataPrefix + "data/resources/";
    globals() = std::make_unique<VLGlobals>();
    if (globals()->Load("globals.ini") == 0) {
        return false;
    }
    globals()->LevelWidth = kBoardColumns;
    globals()->LevelHeight = kBoardRows;
    // Every picture loaded after start-up is drawn by its centre.
    platform::SetAutoMidHandle(true);
    imdb() = std::make_unique<VLIMDB>();
    if (imdb()->Init("imdb.ini", "") != VLIMDB::IMDB_OK) {
        return false;
    }
    sounds() = std::make_unique<TSoundBank>();
    MakeBitmapFonts();
    Delta() = 1.0f;
    return true;
}

bool GameData() {
    static const bool loaded = LoadGameData();
    return loaded;
}

double Seconds(const std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// The first level with its marble packing filled and a shot in flight.
class FullBoard {
public:
    FullBoard() {
        platform::GameRandom().Seed(1);
        board.Init(kGameFolder + "/levels/001.ini", 1);
        Fill();
        board.UpdateBallPeers();
        shot = std::make_shared<TBall>();
        shot->Init(TBall::BALL_TYPE_CANNON_BALL, &board, kShotColour);
        board.cannonBalls->Add(shot);
    }

    // The shot at (x, y), just let go by the cannon straight up.
    void Launch(const float x, const float y) {
        shot->x = x;
        shot->y = y;
        shot->Launch(0.0f);
        shot->flyCounter = 0.0f;
        shot->travelledSinceLastCrash = 0.0f;
        shot->hasHitWall = 0;
        if (!board.cannonBalls->Contains(shot)) {
            board.cannonBalls->Add(shot);
        }
        board.cannon->currentBall = shot;
    }
    // Where the shot starts in the open band: above the cannon, clear of the mass.
    void LaunchInTheOpen() { Launch(board.cannon->x, board.cannon->y - float(globals()->TileHeight)); }
    // Where the shot starts so that its next step touches the lowest marble nearest the cannon's column.
    void LaunchBelowTheMass() {
        Launch(front->x, front->y + float(globals()->BallDistanceDeep) + globals()->ballVelocity);
    }
    // Takes a snapped shot off the mass again, with the peers as they were before.
    void Unsnap() {
        if (board.levelBalls->Remove(shot)) {
            shot->peers.fill(nullptr);
            board.UpdateBallPeers();
        }
    }

    int Marbles() const { return int(board.levelBalls->Count()); }

    TPlaying board;
    std::shared_ptr<TBall> shot;

private:
    // Every place of the packing whose marble stays clear of the walls, from the ball wall down to the open
    // band, the lines 28 pixels apart and the marbles of a line 32 apart, every other line shifted by 16.
    void Fill() {
        board.levelBalls = std::make_unique<TPlaying::TBallList>();
        const int originX = TPlaying::TileAnchorX(board.ballWallX);
        const int firstY = TPlaying::TileAnchorY(board.ballWallY + 1);
        const int cannonRow = (int(board.cannon->y) - globals()->LevelStartY) / globals()->TileHeight;
        const int lastY = TPlaying::TileAnchorY(cannonRow - kOpenRows);
        const int places = kBoardColumns * globals()->TileWidth / globals()->BallDistanceWide;
        for (int line = 0; firstY + line * globals()->BallDistanceDeep <= lastY; ++line) {
            for (int place = -places; place <= places; ++place) {
                if (((place + line) & 1) != 0) {
                    continue;
                }
                Place(float(originX + place * globals()->BallDistanceWide),
                      float(firstY + line * globals()->BallDistanceDeep));
            }
        }
    }

    void Place(const float x, const float y) {
        auto ball = std::make_shared<TBall>();
        ball->Init(TBall::BALL_TYPE_WALL_BALL, &board, platform::GameRandom().Int(0, board.numBallsInLevel));
        ball->x = x;
        ball->y = y;
        ball->visible = 1.0f;
        ball->fading = 1.0f;
        if (x < 0.0f || x >= float(ScreenWidth) || board.IsTileWallScreen(int(x), int(y)) != 0 ||
            board.CheckWallCrash(*ball) != 0) {
            return;
        }
        board.levelBalls->Add(ball);
        if (!front || y > front->y ||
            (y == front->y && std::abs(x - board.cannon->x) < std::abs(front->x - board.cannon->x))) {
            front = ball;
        }
    }

    std::shared_ptr<TBall> front; // the lowest marble nearest the cannon's column
};

void ReportBoard(benchmark::State& state, const FullBoard& full) {
    state.counters["marbles"] = full.Marbles();
    state.counters["cores"] = std::thread::hardware_concurrency();
}

void FullBoardFlightTick(benchmark::State& state) {
    if (!GameData()) {
        state.SkipWithError("no game data: run the data build (make game) first");
        return;
    }
    FullBoard full;
    for (auto _ : state) {
        full.LaunchInTheOpen();
        const auto start = std::chrono::steady_clock::now();
        full.board.ProcessCannonBalls();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
    if (full.shot->state != TBall::BALL_STATE_FLYING) {
        state.SkipWithError("the shot did not fly on");
    }
    ReportBoard(state, full);
}

void FullBoardSnapTick(benchmark::State& state) {
    if (!GameData()) {
        state.SkipWithError("no game data: run the data build (make game) first");
        return;
    }
    FullBoard full;
    for (auto _ : state) {
        full.Unsnap();
        full.LaunchBelowTheMass();
        const auto start = std::chrono::steady_clock::now();
        full.board.ProcessCannonBalls();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
    if (!full.board.levelBalls->Contains(full.shot)) {
        state.SkipWithError("the shot did not snap onto the mass");
    }
    ReportBoard(state, full);
}

void FullBoardFrame(benchmark::State& state) {
    if (!GameData()) {
        state.SkipWithError("no game data: run the data build (make game) first");
        return;
    }
    if (!platform::OpenDisplay(platform::kLogicalWidth, platform::kLogicalHeight, 0, 60)) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    {
        FullBoard full;
        full.LaunchInTheOpen();
        // The first frame also makes the textures; a board that cannot draw yet is reported, not timed.
        try {
            full.board.Draw();
        } catch (const std::logic_error& unbuilt) {
            state.SkipWithError(unbuilt.what());
        }
        if (!state.error_occurred()) {
            for (auto _ : state) {
                // In play the marbles move: every frame is drawn in full, though this one stands still.
                platform::CurrentDrawBackend().ForgetShownFrame();
                platform::Cls();
                full.board.Draw();
                platform::Flip(platform::FlipSync::Immediate);
                // Reading a pixel waits until the frame is really drawn.
                benchmark::DoNotOptimize(platform::GrabPixmap(0, 0, 1, 1));
            }
            const platform::DrawStats stats = platform::CurrentDrawBackend().Stats();
            state.counters["draw_calls"] = stats.drawCalls;
            state.counters["state_changes"] = stats.stateChanges;
        }
        ReportBoard(state, full);
    }
    platform::ShutdownDisplay();
}

// One frame of aiming as the player sees it: the pointer a few pixels on, the cannon turned after it, and
// the board drawn and shown by the CPU backend, repeated frames resting as in the game.
void AimingFrame(benchmark::State& state) {
    if (!GameData()) {
        state.SkipWithError("no game data: run the data build (make game) first");
        return;
    }
    setenv("GLASSFALL_RENDERER", "cpu", 1);
    if (!platform::OpenDisplay(platform::kLogicalWidth, platform::kLogicalHeight, 0, 60)) {
        state.SkipWithError("no display");
        return;
    }
    platform::RestRepeatedFrames(true);
    {
        TPlaying board;
        platform::GameRandom().Seed(1);
        board.Init(kGameFolder + "/levels/001.ini", 1);
        int step = 0;
        for (auto _ : state) {
            // To and fro across the board above the cannon, 25 pixels a frame, twenty places each way.
            const int across = step++ % 40;
            const int place = across < 20 ? across : 39 - across;
            vmouse().x = 150 + 25 * place;
            vmouse().y = 250 + (place % 4) * 10;
            board.cannon->Logic();
            platform::Cls();
            board.Draw();
            platform::Flip(platform::FlipSync::Immediate);
        }
    }
    platform::RestRepeatedFrames(false);
    platform::ShutdownDisplay();
    unsetenv("GLASSFALL_RENDERER");
}

BENCHMARK(FullBoardFlightTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBoardSnapTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBoardFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AimingFrame)->Unit(benchmark::kMicrosecond);

} // namespace
