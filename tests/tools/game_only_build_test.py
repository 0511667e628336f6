"""A packager's build (GLASSFALL_TESTS=OFF) compiles the game and the data build's tools alone: no test
program, no unused unit, no solver, soak, fuzz target or benchmark; and the set of packages it installs is
part of the whole set and holds no package that only the tests need.
usage: game_only_build_test.py SOURCE_FOLDER"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
# Sources that only the tests build, and what the game and its data build cannot do without.
TEST_ONLY_SOURCES = re.compile(r"/(src/unused|tools/solver|tools/soak|tests|fuzz|bench)/")
GAME_OUTPUTS = {"game/glassfall", "pakwriter", "bitmapfont"}
# Packages that only the tests, the benchmarks or the fuzzer use.
TEST_ONLY_PACKAGES = {"googletest", "libgtest-dev", "libgmock-dev", "libbenchmark-dev", "xvfb", "xdotool",
                      "strace", "openbox", "icewm", "locales", "clang-14", "libclang-rt-14-dev"}


def package_set(*options):
    listed = subprocess.run([os.path.join(SOURCE, "tools", "install-deps"), *options, "--list"],
                            check=True, capture_output=True, text=True).stdout
    return set(listed.split())


class GameOnlyBuild(unittest.TestCase):
    def test_builds_only_the_game_and_its_tools(self):
        with tempfile.TemporaryDirectory() as build:
            # Each file compiled alone, so that the build's targets name every source it compiles.
            subprocess.run(["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja", "-DGLASSFALL_TESTS=OFF",
                            "-DCMAKE_UNITY_BUILD=OFF"], check=True, capture_output=True)
            listed = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True,
                                    capture_output=True, text=True).stdout
        outputs = {line.split(":")[0] for line in listed.splitlines()}
        sources = {line for line in listed.splitlines() if ".cpp.o:" in line}
        self.assertEqual(GAME_OUTPUTS - outputs, set())
        self.assertEqual([s for s in sources if TEST_ONLY_SOURCES.search(s)], [])
        self.assertTrue(any("/src/play/" in s for s in sources))

    def test_game_packages_are_part_of_the_whole_set_without_test_ones(self):
        game, whole = package_set("--game"), package_set()
        self.assertEqual(game - whole, set())
        self.assertEqual(game & TEST_ONLY_PACKAGES, set())
        self.assertEqual(TEST_ONLY_PACKAGES - whole, set())
        self.assertTrue({"cmake", "libsdl2-dev", "fonts-crosextra-carlito", "sox"} <= game)


if __name__ == "__main__":
    unittest.main()
