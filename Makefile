# Set-up and everyday commands. `make play` and `make test` work on a fresh machine.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test deps configure build game contact-sheet unit e2e bench format clean

play: game
	cd $(BUILD)/game && ./glassfall

test: game
	$(MAKE) --no-print-directory unit e2e

deps:
	tools/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The application folder: the executable beside data/ and levels/.
game: build
	$(MAKE) --no-print-directory -f tools/data.mk BUILD=$(BUILD) -j $(JOBS)

# Every picture of the game at its real size on the backgrounds, to review the set: $(BUILD)/contact-sheet/.
contact-sheet: game
	python3 tools/contact_sheet.py $(BUILD)/game assets/backgrounds $(BUILD)/contact-sheet

unit:
	mkdir -p $(BUILD)/test-home
	ctest --test-dir $(BUILD) -L unit -j $(JOBS) --output-on-failure

e2e:
	mkdir -p $(BUILD)/test-home
	xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir $(BUILD) -L e2e --output-on-failure

bench: build
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/glassfall_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD)
