#!/usr/bin/env python3
"""The WM_COMMAND tables: every header named *Commands.h under framework/, chart/, collector/ and
settings/. The framework's table (framework/window/VoCommands.h) reaches every program, so each
program's table is read together with it. A row that writes its number owns it; a row that takes
its number from another row's name shares it on purpose. Two owners of one number are a clash:
the number would mean two things to whoever reads it. Timers (`const unsigned`) and carried values
(enumerators) are not commands and are not read.

Every other header under those folders is read too, for the command numbers it defines beside
its own: a constant that takes a table's row by name must name one, and a constant that writes a
number the framework's table owns repeats it (a second owner, or a second meaning) unless its
name says it is a measure (a width, a size, a period ...), which only happens to be that number."""
import glob
import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FRAMEWORK_TABLE = os.path.join("framework", "window", "VoCommands.h")

ROW = re.compile(r"\b(?:const|constexpr)\s+int\s+(k\w+)\s*=\s*([^;]+);")
NAMESPACE = re.compile(r"\bnamespace\s+(\w+)\s*\{")


def strip_code(text):
    """The header without comments, enum bodies and braced initialisers (the tab rows)."""
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"\benum\b[^{;]*\{[^}]*\}\s*;", "", text)
    text = re.sub(r"=\s*\{[^;]*\}\s*;", ";", text)
    return text


def read_table(path):
    """(namespace, rows): rows as (name, value text) in file order."""
    with open(path, encoding="utf-8") as f:
        text = strip_code(f.read())
    spaces = NAMESPACE.findall(text)
    return (spaces[0] if spaces else ""), [(m.group(1), m.group(2).strip()) for m in ROW.finditer(text)]


def resolve(tables):
    """tables: {path: (namespace, rows)}. Returns ({qualified name: (number, owner, path)}, problems)."""
    problems = []
    raw = {}
    for path, (space, rows) in tables.items():
        for name, value in rows:
            key = space + "::" + name
            if key in raw:
                problems.append("%s: %s is defined twice" % (path, key))
            raw[key] = (value, space, path)
    resolved = {}

    def number_of(key, seen):
        if key in resolved:
            return resolved[key]
        value, space, path = raw[key]
        if re.fullmatch(r"0[xX][0-9a-fA-F]+|\d+", value):
            resolved[key] = (int(value, 0), key, path)
            return resolved[key]
        target = value if "::" in value else space + "::" + value
        if target not in raw or target in seen:
            problems.append("%s: %s = %s names no row of a table" % (path, key, value))
            resolved[key] = None
            return None
        owner = number_of(target, seen | {key})
        resolved[key] = None if owner is None else (owner[0], owner[1], path)
        return resolved[key]

    for key in raw:
        number_of(key, frozenset())
    return resolved, problems


TABLE_NAME = re.compile(r"(vo_cmd|chart_cmd|collector_cmd)::(k\w+)$")
MEASURE = re.compile(r"(Width|Height|Size|Max|Period|Ms|At|Gap|Step|Count|Side|Thickness|Length)$")
NUMBER = re.compile(r"0[xX][0-9a-fA-F]+|\d+")


def table_names(path):
    """Every name a table defines, its timers and enumerators included, qualified by its namespace."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"//[^\n]*", "", f.read())
    spaces = NAMESPACE.findall(text)
    space = spaces[0] if spaces else ""
    return {space + "::" + n for n in re.findall(r"\b(k\w+)\s*=", text)}


def header_problems(root, tables, framework_owned):
    """The headers beside the tables: shares that name no row, and framework numbers written again."""
    known = set()
    for table in tables:
        known |= table_names(table)
    problems = []
    headers = []
    for area in ("framework", "chart", "collector", "settings"):
        headers += glob.glob(os.path.join(root, area, "**", "*.h"), recursive=True)
    table_paths = {os.path.normpath(t) for t in tables}
    for path in sorted(headers):
        if os.path.normpath(path) in table_paths:
            continue
        rel = os.path.relpath(path, root)
        for name, value in read_table(path)[1]:
            if TABLE_NAME.match(value) and value not in known:
                problems.append("%s: %s = %s names no row of a table" % (rel, name, value))
            elif NUMBER.fullmatch(value) and int(value, 0) in framework_owned and not MEASURE.search(name):
                problems.append("%s: %s = %s repeats %s: name it from the table"
                                % (rel, name, value, framework_owned[int(value, 0)]))
    return problems


def clashes(root):
    """Every clash under root, as texts; empty when each number has one owner."""
    framework = os.path.join(root, FRAMEWORK_TABLE)
    programs = []
    for area in ("framework", "chart", "collector", "settings"):
        programs += glob.glob(os.path.join(root, area, "**", "*Commands.h"), recursive=True)
    programs = sorted(p for p in programs if os.path.normpath(p) != os.path.normpath(framework))
    found = []
    for program in programs or [None]:
        paths = [framework] + ([program] if program else [])
        tables = {os.path.relpath(p, root): read_table(p) for p in paths}
        resolved, problems = resolve(tables)
        owners = {}
        for key, entry in resolved.items():
            if entry is not None and entry[1] == key:
                owners.setdefault(entry[0], []).append("%s (%s)" % (key, entry[2]))
        for number, names in sorted(owners.items()):
            if len(names) > 1:
                problems.append("%d has %d owners: %s" % (number, len(names), ", ".join(names)))
        found += [p for p in problems if p not in found]
    resolved, _ = resolve({FRAMEWORK_TABLE: read_table(framework)})
    framework_owned = {e[0]: k for k, e in resolved.items() if e is not None and e[1] == k}
    found += header_problems(root, [framework] + programs, framework_owned)
    return found


class CommandTables(unittest.TestCase):
    def check_cases(self, framework, path, text, cases):
        """Each case's rows, put into text, written at path beside the framework table given."""
        for case_id, rows, expected in cases:
            with self.subTest(case_id), tempfile.TemporaryDirectory() as root:
                for p, content in ((FRAMEWORK_TABLE, framework), (path, text % rows)):
                    os.makedirs(os.path.dirname(os.path.join(root, p)), exist_ok=True)
                    with open(os.path.join(root, p), "w", encoding="utf-8") as f:
                        f.write(content)
                found = clashes(root)
                self.assertEqual(len(found), len(expected), found)
                for fragment, problem in zip(expected, found):
                    self.assertIn(fragment, problem)

    def test_each_number_of_the_programs_tables_has_one_owner(self):
        self.assertTrue(os.path.exists(os.path.join(ROOT, FRAMEWORK_TABLE)))
        self.assertEqual(clashes(ROOT), [])

    def test_the_check_finds_a_second_owner_and_lets_a_named_share_pass(self):
        framework = """namespace vo_cmd {
const int kBack = 302;  // const int kInComment = 375;
const int kPrint = 375;
enum High { kCarried = 302 };
const unsigned kTimer = 32903;
}"""
        # (id, the program table's rows, the clashes expected as (number or text) fragments)
        cases = [
            ("own numbers", "const int kNext = 265;\nconst int kPrev = 266;", []),
            ("a share by name", "const int kNext = 265;\nconst int kPressed = kNext;\nconst int kOpen = vo_cmd::kPrint;", []),
            ("a program writes a framework number", "const int kSave = 302;", ["302 has 2 owners"]),
            ("two rows write one number", "const int kA = 551;\nconst int kB = 551;", ["551 has 2 owners"]),
            ("a hex number", "const int kA = 0x10;\nconstexpr int kB = 16;", ["16 has 2 owners"]),
            ("a name defined twice", "const int kA = 1;\nconst int kA = 2;", ["kA is defined twice"]),
            ("a share of no row", "const int kA = kMissing;", ["names no row"]),
            ("a timer and a carried value", "const unsigned kSlide = 32903;\nenum J { kEnded = 375 };", []),
        ]
        self.check_cases(framework, os.path.join("chart", "workspace", "ChartCommands.h"),
                         "namespace chart_cmd {\n%s\n}\n", cases)

    def test_the_headers_beside_the_tables_name_the_framework_numbers(self):
        framework = """namespace vo_cmd {
const int kPrint = 375;
enum High { kCarried = 302 };
const unsigned kTimer = 32903;
}"""
        # (id, a framework header's rows, the problems expected as fragments)
        cases = [
            ("a row taken by name", "const int kPrintId = vo_cmd::kPrint;", []),
            ("a timer and a carried value by name", "const int kA = vo_cmd::kTimer;\nconst int kB = vo_cmd::kCarried;", []),
            ("a name no table has", "const int kA = vo_cmd::kMissing;", ["names no row"]),
            ("a framework number written again", "  static const int kPrintCommand = 375;", ["repeats vo_cmd::kPrint"]),
            ("a measure that is the same number", "const int kPanelWidth = 375;\nconst int kTextSize = 375;", []),
            ("a number no table owns", "const int kOwn = 376;", []),
        ]
        self.check_cases(framework, os.path.join("framework", "frame", "VoPart.h"), "#pragma once\n%s\n", cases)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        print("\n".join(clashes(ROOT)) or "no clash")
        sys.exit(0)
    unittest.main()
