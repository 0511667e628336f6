"""tools/run_fuzz.sh on a stand-in target built with libFuzzer: a clean run reports its inputs and keeps
what it finds in the build folder, never among the seeds of the repository; a target that crashes fails the
run, which keeps the input and prints a command that crashes on it again.
usage: run_fuzz_test.py SOURCE_FOLDER"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
# A target of fuzz/seed_folders.txt that takes no files of the game folder.
NAME = "profile_file_fuzz"
# The stand-in reads past its input when it is 16 bytes or longer, as every seed of the target is.
TARGET = """#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    volatile std::uint8_t last = 0;
    if (CRASHES && size >= 16) last = data[size];
    return last;
}
"""


def seeds():
    folder = os.path.join(SOURCE, "fuzz", "corpus", NAME)
    return sorted((name, os.path.getmtime(os.path.join(folder, name))) for name in os.listdir(folder))


class RunFuzz(unittest.TestCase):
    def run_fuzz(self, crashes):
        build = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", build])
        os.makedirs(os.path.join(build, "fuzz"))
        source = os.path.join(build, "target.cpp")
        with open(source, "w", encoding="utf-8") as stream:
            stream.write(TARGET.replace("CRASHES", "true" if crashes else "false"))
        subprocess.run(["clang++-14", "-g", "-fsanitize=fuzzer,address", source, "-o",
                        os.path.join(build, "fuzz", NAME)], check=True)
        run = subprocess.run([os.path.join(SOURCE, "tools", "run_fuzz.sh"), build, build, "300", "0", "1", NAME],
                             capture_output=True, text=True)
        return build, run

    def test_clean_run_reports_and_keeps_finds_in_the_build(self):
        before = seeds()
        build, run = self.run_fuzz(crashes=False)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertRegex(run.stdout, r"%s: 300 inputs in \d+ s, \d+ inputs in .*/corpus/%s, no finding" % (NAME, NAME))
        self.assertEqual(seeds(), before)

    def test_crash_is_kept_with_the_command_that_repeats_it(self):
        build, run = self.run_fuzz(crashes=True)
        self.assertNotEqual(run.returncode, 0)
        finding = re.search(r"FINDING, input in (\S+), report", run.stdout)
        self.assertTrue(finding, run.stdout)
        self.assertTrue(os.path.isfile(finding.group(1)), run.stdout)
        command = re.search(r"reproduce: (.*)", run.stdout)
        self.assertTrue(command, run.stdout)
        again = subprocess.run(["sh", "-c", command.group(1)], capture_output=True, text=True, cwd=SOURCE)
        self.assertNotEqual(again.returncode, 0)
        self.assertIn("heap-buffer-overflow", again.stderr)


if __name__ == "__main__":
    unittest.main()
