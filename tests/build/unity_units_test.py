#!/usr/bin/env python3
"""cmake/VoUnityCheck.py: which library sources may share a unity-build unit. Each case writes
small sources to a temporary folder, places them, and reads which unit each one got."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "VoUnityCheck.py")


def place(folder, sources, size=8):
    paths = []
    for name, text in sources:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        paths.append(path)
    out = subprocess.run([sys.executable, CHECK, str(size)] + paths, capture_output=True, text=True, check=True).stdout
    units = {}
    for line in out.splitlines():
        number, path = line.split("|", 1)
        units[os.path.basename(path)] = int(number)
    return units


class Placement(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_sources_that_may_meet_and_those_that_may_not(self):
        # (what the case shows, first source, second source, may they share a unit)
        cases = [
            ("same file-local function in both",
             "namespace {\nint Helper(int v) { return v; }\n}  // namespace\nint A() { return Helper(1); }\n",
             "namespace {\nint Helper(long v) { return (int)v + 1; }\n}  // namespace\nint B() { return Helper(1L); }\n",
             False),
            ("a file-local function would join the overload set of the other's call",
             "namespace {\nint Clamp(int v) { return v; }\n}  // namespace\n",
             "#include \"clamp.h\"\ndouble B() { return Clamp(2.5); }\n",
             False),
            ("a static function at file scope",
             "static void Draw(int) {}\nvoid A() { Draw(1); }\n",
             "void B(Canvas* c) { Draw(c); }\n",
             False),
            ("an enumerator of a file-local enum",
             "namespace {\nenum Colour { kRed, kBlue };\n}  // namespace\n",
             "int B() { return kBlue; }\n",
             False),
            ("the second declarator of a file-local constant",
             "namespace {\nconst int kA = 1, kB = 2;\n}  // namespace\n",
             "int B() { return kB; }\n",
             False),
            ("a file-local struct",
             "namespace {\nstruct Chain {\n  int n;\n};\n}  // namespace\n",
             "struct Chain;\nvoid B(Chain*);\n",
             False),
            ("a macro left defined",
             "#define LIMIT 3\nint A() { return LIMIT; }\n",
             "int B() { return LIMIT; }\n",
             False),
            ("a macro undefined at the end",
             "#define LIMIT 3\nint A() { return LIMIT; }\n#undef LIMIT\n",
             "int B() { return LIMIT; }\n",
             True),
            ("a member of the same name reached through an object or a scope",
             "namespace {\nint Size(int v) { return v; }\n}  // namespace\n",
             "int B(List& l, List* p) { return l.Size() + p->Size() + List::Size(); }\n",
             True),
            ("the name only in a comment or a text",
             "namespace {\nint Helper(int v) { return v; }\n}  // namespace\n",
             "// Helper is not called here\nconst char* B() { return \"Helper\"; }\n/* Helper */\n",
             True),
            ("nothing in common",
             "namespace {\nint Helper(int v) { return v; }\n}  // namespace\n",
             "int Other() { return 2; }\n",
             True),
        ]
        for what, first, second, together in cases:
            with self.subTest(what):
                units = place(self.dir, [("a.cpp", first), ("b.cpp", second)])
                self.assertEqual(together, units["a.cpp"] == units["b.cpp"], units)

    def test_a_using_directive_at_file_scope_keeps_its_source_alone(self):
        units = place(self.dir, [
            ("a.cpp", "int A() { return 1; }\n"),
            ("b.cpp", "using namespace home;\nint B() { return 2; }\n"),
            ("c.cpp", "int C() { return 3; }\n"),
        ])
        self.assertNotEqual(units["a.cpp"], units["b.cpp"])
        self.assertNotEqual(units["c.cpp"], units["b.cpp"])
        self.assertEqual(units["a.cpp"], units["c.cpp"])

    def test_units_take_sources_in_order_up_to_the_size_and_a_clash_goes_to_the_next_free_unit(self):
        sources = [(f"s{i:02}.cpp", f"int F{i}() {{ return {i}; }}\n") for i in range(10)]
        # s03 and s01 keep the same helper: s03 goes to the second unit, s04 takes its place.
        sources[1] = ("s01.cpp", "namespace {\nint Twice(int v) { return 2 * v; }\n}  // namespace\n")
        sources[3] = ("s03.cpp", "namespace {\nint Twice(int v) { return v + v; }\n}  // namespace\n")
        units = place(self.dir, sources, size=4)
        self.assertEqual([0, 0, 0, 1, 0, 1, 1, 1, 2, 2], [units[name] for name, _ in sources])


class Verify(unittest.TestCase):
    def test_an_edit_that_makes_two_sources_of_a_unit_clash_fails_and_asks_for_a_new_placement(self):
        with tempfile.TemporaryDirectory() as d:
            a, b = os.path.join(d, "a.cpp"), os.path.join(d, "b.cpp")
            with open(a, "w") as f:
                f.write("namespace {\nint Helper(int v) { return v; }\n}  // namespace\n")
            with open(b, "w") as f:
                f.write("int B() { return 2; }\n")
            placed = os.path.join(d, "placed.txt")
            with open(placed, "w") as f:
                f.write(f"0|{a}\n0|{b}\n")
            regroup = os.path.join(d, "regroup")
            with open(regroup, "w"):
                pass
            os.utime(regroup, (1, 1))
            ok = subprocess.run([sys.executable, CHECK, "--verify", placed, regroup], capture_output=True, text=True)
            self.assertEqual(0, ok.returncode, ok.stderr)
            self.assertEqual(1, os.path.getmtime(regroup))

            with open(b, "w") as f:
                f.write("int B() { return Helper(2); }\n")
            bad = subprocess.run([sys.executable, CHECK, "--verify", placed, regroup], capture_output=True, text=True)
            self.assertEqual(1, bad.returncode)
            self.assertIn("Helper", bad.stderr)
            self.assertGreater(os.path.getmtime(regroup), time.time() - 60)


if __name__ == "__main__":
    unittest.main()
