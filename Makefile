# Set-up and everyday commands. `make play` and `make test` work on a fresh machine.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=
# Ninja compiles each layer of the game while the one below it still builds, where make waits for it. A build
# folder keeps the generator it was made with.
GENERATOR = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: play test test-asan fuzz deps configure build game install uninstall contact-sheet unit levels e2e level-report bench
.PHONY: format clean

play: game
	cd $(BUILD)/game && ./glassfall

# The unit tests and the levels only compute, so they share the processor; each prints when it ends.
test: game
	$(MAKE) --no-print-directory -j 2 --output-sync=target unit levels
	$(MAKE) --no-print-directory e2e

# A build without the tests (CMAKE_FLAGS=-DGLASSFALL_TESTS=OFF, a packager's) needs only the game's set of
# packages.
DEPS_SET = $(if $(findstring GLASSFALL_TESTS=OFF,$(CMAKE_FLAGS)),--game)

deps:
	tools/install-deps $(DEPS_SET)

configure: deps
	cmake -S . -B $(BUILD) $(call GENERATOR,$(BUILD)) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The application folder: the executable beside data/ and levels/.
game: build
	$(MAKE) --no-print-directory -f tools/data.mk BUILD=$(BUILD) -j $(JOBS)

# The game installed below PREFIX (and DESTDIR, for a package), as the build folder's CMake install rules
# lay it out; uninstall removes what the last install wrote, as its manifest records it.
PREFIX ?= /usr/local

install: game
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The same, with the program stripped of its symbols, as a package ships it.
.PHONY: install-strip
install-strip: game
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX) --strip

# Needs no configured build folder: without the record of an install it says so and fails.
uninstall:
	DESTDIR=$(DESTDIR) cmake -P cmake/uninstall.cmake $(BUILD)/install_manifest.txt

# Every picture of the game at its real size on the backgrounds, to review the set: $(BUILD)/contact-sheet/;
# beside them a montage of every screen of the real game drawn by each backend (opengl/ and cpu/, each with
# game-screens.png and the screenshots in screens/), and the two backends' screenshots compared.
contact-sheet: game
	python3 tools/contact_sheet.py $(BUILD)/game assets/backgrounds $(BUILD)/contact-sheet
	GLASSFALL_RENDERER=gl xvfb-run -a -s "-screen 0 1280x1024x24" python3 tools/screen_tour.py $(BUILD)/game $(BUILD)/contact-sheet/opengl
	GLASSFALL_RENDERER=cpu xvfb-run -a -s "-screen 0 1280x1024x24" python3 tools/screen_tour.py $(BUILD)/game $(BUILD)/contact-sheet/cpu
	python3 tools/compare_screens.py $(BUILD)/contact-sheet/opengl/screens $(BUILD)/contact-sheet/cpu/screens

# After ctest (the unit test program in shards, each a process of its own) it runs once more in one
# process, twice over in a shuffled order, so that a test leaning on what another left behind fails. The
# seed is printed; give it as UNIT_SEED to replay that order.
ifndef UNIT_SEED
UNIT_SEED := $(shell shuf -i 1-99999 -n 1)
endif
UNIT_HOME := $(abspath $(BUILD))/test-home

unit:
	mkdir -p $(BUILD)/test-home
	ctest --test-dir $(BUILD) -L unit -j $(JOBS) --output-on-failure
	@echo "Unit tests in one process, shuffled with seed $(UNIT_SEED) (replay: make unit UNIT_SEED=$(UNIT_SEED))"
	cd $(BUILD) && HOME=$(UNIT_HOME) XDG_DATA_HOME=$(UNIT_HOME)/.local/share ALSOFT_DRIVERS=null \
	    ./glassfall_tests --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=$(UNIT_SEED) --gtest_brief=1

# The solver plays every level on its fixed seeds, one test a level.
levels:
	ctest --test-dir $(BUILD) -L levels -j $(JOBS) --output-on-failure

# Each level's win rate over 100 seeds and the difficulty table; outside the tests.
level-report: game
	python3 tools/level_report.py --solver $(BUILD)/glassfall_solver --game $(BUILD)/game levels

# Side by side: each end-to-end test starts an X server of its own (tools/own_x_server.py). The four
# window-manager tests then run side by side with one another only, one for each two cores: beside the
# others, a window manager starved of the processor may not show a switch within the time the game gives it.
# Both passes always run.
WM_JOBS := $(shell n=$$(( $(JOBS) / 2 )); echo $$(( n < 1 ? 1 : n > 4 ? 4 : n )))

e2e:
	ctest --test-dir $(BUILD) -L e2e -LE window-manager -j $(JOBS) --output-on-failure; others=$$?; \
	    ctest --test-dir $(BUILD) -L window-manager -j $(WM_JOBS) --output-on-failure && exit $$others

# Every unit and end-to-end test once more under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own; the data tests, the install test and the game run on a copy of the normal build's
# data and icons. Leaks are suppressed only inside the system's libraries (tools/lsan.supp).
ASAN_BUILD   := build-asan
SANITIZE     := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# The sanitizers' own advice for speed: their reports still give each file and line.
ASAN_OPTIMISE := -O1 -g1 -DNDEBUG
# A leak suppressed in a system library is no news, and its summary would stand in the game's standard error,
# which the tests read. GCC 12's runtime takes a thread-local block that happens to start 16 bytes into a page
# for one with the header that glibc dropped in 2.25, and the leak check at exit then reads a made-up range
# and dies: the OpenGL driver's LLVM gives each of its threads such blocks, so a GL test failed now and then
# after passing. Glibc allocates those blocks with malloc, which the leak check follows anyway.
ASAN_ENV     := UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
                ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
# The libraries that the game and the window tests keep loaded to the end in this build (CMakeLists.txt), as
# a CMake list.
GL_PINNED    := $(shell echo $(foreach lib,dri/swrast_dri.so libEGL.so.1 libEGL_mesa.so.0,\
                  $(firstword $(wildcard /usr/lib/*/$(lib) /usr/lib*/$(lib)))) | tr ' ' ';')
# The game runs several times slower there: the end-to-end tests stretch the times it promises a player by
# GLASSFALL_TEST_SLOWNESS. The window-manager stress runs only in the normal build: its hundreds of switches
# go through the same code as the full-screen tests, which do run here, and would double this phase.
E2E_ASAN_ENV := GLASSFALL_TEST_SLOWNESS=10
# What the tests of this build run: the game, the test programs, the save writer and the fuzz targets. The
# solver, the soak, the benchmarks and the data build's tools run only in the normal build.
ASAN_TARGETS := glassfall glassfall_tests glassfall_e2e save_writer fuzz_targets

# Each reader is also fuzzed by libFuzzer for FUZZ_CI_SECONDS from its seeds (`make fuzz`).
FUZZ_CI_SECONDS ?= 5

test-asan: game
	cmake -S . -B $(ASAN_BUILD) $(call GENERATOR,$(ASAN_BUILD)) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(ASAN_OPTIMISE)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" \
	    "-DGLASSFALL_PINNED_LIBRARIES=$(GL_PINNED)"
	env $(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(ASAN_TARGETS)
	rm -rf $(ASAN_BUILD)/game/data $(ASAN_BUILD)/game/levels $(ASAN_BUILD)/icons
	cp -a $(BUILD)/game/data $(BUILD)/game/levels $(ASAN_BUILD)/game/
	cp -a $(BUILD)/icons $(ASAN_BUILD)/
	mkdir -p $(ASAN_BUILD)/test-home
	env $(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) -L unit -j 4 --output-on-failure
	$(MAKE) --no-print-directory fuzz FUZZ_INPUTS=0 FUZZ_SECONDS=$(FUZZ_CI_SECONDS) FUZZ_JOBS=$(JOBS)
	env $(ASAN_ENV) $(E2E_ASAN_ENV) ctest --test-dir $(ASAN_BUILD) -L e2e -LE 'kill|window-manager' -j $(JOBS) \
	    --output-on-failure

# Every reader of outside data fuzzed by libFuzzer for FUZZ_INPUTS inputs or FUZZ_SECONDS (0: no limit)
# each, FUZZ_JOBS targets at a time (FUZZ_TARGETS: only those), in a build folder of its own that clang
# compiles with the sanitizers and the coverage hooks that guide the fuzzer; it builds only what the targets
# link. Each starts from its seeds (fuzz/corpus/ and the built game's files) and what earlier runs kept in
# $(FUZZ_BUILD)/corpus/. A finding's input is kept in $(FUZZ_BUILD)/findings/<target>/, and the report
# prints the command that runs the target on it again.
FUZZ_BUILD   := build-fuzz
FUZZ_CXX     ?= clang++-14
FUZZ_INPUTS  ?= 1000000
FUZZ_SECONDS ?= 0
FUZZ_JOBS    ?= 4
FUZZ_TARGETS ?=

fuzz: game
	cmake -S . -B $(FUZZ_BUILD) $(call GENERATOR,$(FUZZ_BUILD)) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DGLASSFALL_FUZZER=ON "-DCMAKE_CXX_FLAGS=$(SANITIZE)" \
	    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(ASAN_OPTIMISE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	tools/run_fuzz.sh $(FUZZ_BUILD) $(BUILD)/game $(FUZZ_INPUTS) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# The benchmarks of the game's parts; then the real game's start-up, CPU and memory figures (tools/game_bench.py)
# beside the peer's, each game on an X server of its own, and the soak, the levels 1 to 20 in one game with its
# memory after each; every figure beside its target. BENCH_ARGS=--profile adds the game's profile.
BENCH_ARGS ?=
bench: game
	tools/install-deps --bench-peer
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/glassfall_bench
	python3 tools/game_bench.py $(BUILD)/game $(BENCH_ARGS)
	cd $(BUILD)/game && ../glassfall_soak

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
